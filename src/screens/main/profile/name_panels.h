// Choosing a name: free the first time, and for diamonds after that.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace screens {

struct InitNamePanelData : UIDataBase {};
struct PlayerRenamePanelData : UIDataBase {};

class NamePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;

protected:
    /// Whole, however long it is.
    void Propose(std::string_view name);
    virtual void RandomName() = 0;
    /// The name is free and allowed.
    virtual void Accept(const std::string& name) = 0;

    Handle<Button> ensure_btn;
    Handle<InputField> field;

private:
    /// Ten narrow characters fit, or five wide ones.
    void NameLimit(const std::string& text);
    void Ensure();

    Handle<Button> random_btn;
    /// How many characters the field held before it changed.
    int held = 0;
};

class InitNamePanel : public NamePanel {
public:
    void OnShow(const PanelPayload& payload) override;

private:
    void RandomName() override;
    void Accept(const std::string& name) override;
};

class PlayerRenamePanel : public NamePanel {
public:
    static constexpr int kDiamonds = 30;

    void Bind(Fields& fields) override;
    void OnShow(const PanelPayload& payload) override;

private:
    void RandomName() override;
    void Accept(const std::string& name) override;
    void ShowPrice();

    Handle<Text> diamondCount_text;
};

}  // namespace screens
