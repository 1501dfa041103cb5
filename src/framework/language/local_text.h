// Keeps the text beside it in the player's language: <LocalText key="${text(shop.title)}"/>.
#pragma once

#include "engine/world/component.h"
#include "namespaces.h"

namespace framework {

class LocalText : public Component {
public:
    void SetKey(std::vector<int> reference);

    void Bind(Fields& fields) override;

protected:
    void OnWake() override;

private:
    /// Until there is a table, the text keeps the words its layout gave it.
    void Show();

    std::vector<int> key;
    /// For a text with placeholders.
    std::vector<std::string> args;
};

}  // namespace framework
