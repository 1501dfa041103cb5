// A line that the player types into. A tap starts editing; Enter, Escape or a tap elsewhere ends it.
#pragma once

#include "engine/text/text.h"
#include "engine/ui/controls/control.h"

namespace engine {

enum class Key;

class InputField : public Control {
public:
    InputField() { pressScale = 1; }

    Handle<Text> label;
    /// Shown while the field is empty.
    Handle<Text> placeholder;

    /// Also when code sets another text.
    Signal<const std::string&> onValueChanged;
    /// Enter, just before onEndEdit.
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Drops control characters, and whatever is over the limit.
    void SetText(std::string_view value);
    /// 0 for none.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int limit);

    bool IsEditing() const { return editing; }
    void BeginEdit();
    void EndEdit();
    /// In characters.
    int Caret() const { return caret; }

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTap() override { BeginEdit(); }

private:
    void Insert(std::string_view typed);
    void Erase(int character);
    void Press(Key key);
    void MoveCaret(int character);
    void Show();

    std::string text;
    int characterLimit = 0, caret = 0;
    bool editing = false;
    float blinkTime = 0;
};

}  // namespace engine
