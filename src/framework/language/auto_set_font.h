// Gives the text beside it the font that its language needs.
#pragma once

#include "engine/world/component.h"
#include "namespaces.h"

namespace engine {
class Text;
}

namespace framework {

class AutoSetFont : public Component {
public:
    bool UseCN = false, UseDefault = false;
    /// For the rows of the language list, each of which is in its own language.
    bool UseFontByCountry = false;

    void SetFont();

    void Bind(Fields& fields) override;

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    std::string_view WantedFont() const;

    Handle<Text> m_text;
    bool m_isChangeFont = false;
};

}  // namespace framework
