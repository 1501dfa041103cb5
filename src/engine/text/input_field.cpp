/*
 * Edits one line of text with a caret counted in characters, not bytes. During an edit, OnUpdate
 * feeds in typed text and then key strokes; Insert and Erase set the caret and hand the whole new
 * text to SetText, which filters, limits, shows and announces it. The shared Focus remembers the
 * field edited last, so that BeginEdit can end that edit before starting its own.
 */
#include "engine/text/input_field.h"

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1;

struct Focus {
    Handle<InputField> field;
};

std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t each) { return each < U' ' || (each >= 0x7f && each < 0xa0); });
    return characters;
}

}  // namespace

void InputField::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND(label, text, characterLimit);
    BIND_OPTIONAL(placeholder);
}

void InputField::OnWake() {
    label->SetTags(false);
    Show();
}

void InputField::Show() {
    label->SetText(text);
    if (placeholder) placeholder->node->SetActive(text.empty());
}

void InputField::SetText(std::string_view value) {
    std::u32string characters = Printable(value);
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    const std::string kept = EncodeUtf8(characters);
    if (kept == text) return;
    text = kept;
    // The text may have become shorter, so the caret is brought back inside it before listeners
    // run.
    MoveCaret(caret);
    Show();
    onValueChanged.Raise(kept);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit = limit;
    SetText(text);
}

void InputField::BeginEdit() {
    if (editing || !IsLive() || !IsInteractable()) return;
    Handle<InputField>& focused = Service<Focus>().field;
    // This must come before text entry is switched on, as the other field's EndEdit switches it
    // off.
    if (focused) focused->EndEdit();
    focused = this;
    editing = true;
    MoveCaret(CharacterCount(text));
    Input::SetTextEntry(true);
}

void InputField::EndEdit() {
    // Cleared before anything is raised, so a listener that leads back here, say by disabling the
    // field, doesn't end the edit twice.
    if (!std::exchange(editing, false)) return;
    Input::SetTextEntry(false);
    if (label) label->caret.reset();
    onEndEdit.Raise(std::string(text));
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // The first tap leaves the caret at the end, where one mostly wants it.
    if (editing) {
        // The click's fraction of the label's screen rectangle is carried over to its local one:
        // at 250 between 200 and 400 it is 0.25, which between -50 and 50 is -25.
        const Rect onScreen = ScreenRectOf(*label->node), local = label->node->LocalRect();
        MoveCaret(
            label->CharacterNear(glm::mix(local.min, local.max, (event.position - onScreen.min) / onScreen.Size())));
    } else {
        Control::OnPointerClick(event);
    }
}

void InputField::OnUpdate() {
    if (!editing) return;
    blinkTime += Time::RealDelta();
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    for (const Key key : Input::KeyStrokes()) {
        // Enter, Escape or a listener may have ended the edit at an earlier key; the rest are then
        // dropped.
        if (editing) Press(key);
    }
    if (!editing) return;
    label->caret = std::fmod(blinkTime, kBlinkSeconds) < kBlinkSeconds / 2 ? std::optional(caret) : std::nullopt;
    const bool pressedElsewhere = Input::PointerPressed() && !ScreenRectOf(*node).Contains(Input::PointerPosition());
    if (pressedElsewhere || !IsInteractable()) EndEdit();
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text), added = Printable(typed);
    // Trimmed here so that SetText doesn't cut the end of the text instead: with a limit of 10 and
    // 8 characters there, 2 of 5 typed ones go in at the caret.
    if (characterLimit > 0)
        added = added.substr(0, std::max<std::ptrdiff_t>(characterLimit - std::ssize(characters), 0));
    characters.insert(caret, added);
    caret += static_cast<int>(added.size());
    SetText(EncodeUtf8(characters));
}

void InputField::Erase(int character) {
    // Backspace at the start asks for -1. Delete at the end asks for the position after the last
    // character, where erase removes nothing.
    if (character < 0) return;
    caret = character;
    SetText(EncodeUtf8(DecodeUtf8(text).erase(character, 1)));
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace: return Erase(caret - 1);
        case Key::Delete: return Erase(caret);
        case Key::Left: return MoveCaret(caret - 1);
        case Key::Right: return MoveCaret(caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(CharacterCount(text));
        case Key::Enter: onSubmit.Raise(std::string(text)); return EndEdit();
        // What was typed stays: a player who presses Escape to leave the field hasn't asked to lose it.
        case Key::Escape: return EndEdit();
        default: return;
    }
}

void InputField::MoveCaret(int character) {
    caret = std::clamp(character, 0, CharacterCount(text));
    // The blink starts over so that the caret shows at once where it moved.
    blinkTime = 0;
}

}  // namespace engine
