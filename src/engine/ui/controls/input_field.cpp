/*
 * Edits one line of UTF-8 text for whichever field holds the keyboard. Focus takes the keyboard
 * from the former holder and subscribes to the input events; Unfocus undoes both. Typed text and
 * backspace go through SetValue, which redraws the label before it raises ValueChanged. The filter
 * in Admits applies to typing alone, so SetValue takes text of any length and kind.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/text/text.h"

namespace tanwick {
namespace {

struct Keyboard {
    Ref<InputField> holder;
};

// In UTF-8 the later bytes of a character have the form 10xxxxxx. The two bytes C3 A9 therefore
// count as one character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

}  // namespace

InputField::InputField(Text& label, GameObject* placeholder) : label(label), placeholder(placeholder) {
    label.SetRichText(false);
    Show();
}

void InputField::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    Show();
    // A copy, since a handler may set the value again.
    ValueChanged.Raise(std::string(value));
}

void InputField::SetContent(Content kind) {
    content = kind;
    Show();
}

bool InputField::Focused() const {
    return Global<Keyboard>().holder == this;
}

void InputField::Focus() {
    Ref<InputField>& holder = Global<Keyboard>().holder;
    if (Focused() || !AcceptsInput()) return;
    // The former holder raises its EditEnded before this field has the keyboard.
    if (holder) holder->Unfocus();
    holder = this;

    Input& input = Global<Input>();
    input.TextTyped.Subscribe(this, &InputField::OnText);
    input.KeyPressed.Subscribe(this, &InputField::OnKey);
    input.FingerDown.Subscribe(this, &InputField::OnFingerDown);
    Show();
}

void InputField::Unfocus() {
    if (!Focused()) return;
    // Cleared before Show, which would otherwise still draw the cursor.
    Global<Keyboard>().holder = nullptr;

    Input& input = Global<Input>();
    input.TextTyped.Unsubscribe(this);
    input.KeyPressed.Unsubscribe(this);
    input.FingerDown.Unsubscribe(this);
    Show();
    EditEnded.Raise(std::string(value));
}

void InputField::OnClick(const PointerEvent&) {
    Focus();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void InputField::OnText(const std::string& typed) {
    if (!AcceptsInput()) return;
    std::string text = value;
    for (auto at = typed.begin(); at != typed.end();) {
        // Characters are judged one by one, so "1a2" typed into an integer field leaves "12", with
        // a single ValueChanged for the lot.
        const auto next = std::find_if(at + 1, typed.end(), StartsCharacter);
        if (const std::string_view character(at, next); Admits(text, character)) text += character;
        at = next;
    }
    SetValue(std::move(text));
}

void InputField::OnKey(Key key) {
    if (key == Key::Backspace) {
        // Searches backwards for the first byte of the last character and cuts there, so that no
        // half character stays behind. The base of a reverse iterator lies one past its byte,
        // hence the - 1.
        const auto last = std::find_if(value.rbegin(), value.rend(), StartsCharacter);
        if (AcceptsInput() && last != value.rend()) SetValue({value.begin(), last.base() - 1});
        return;
    }
    // Copied because Unfocus raises EditEnded, whose handlers may change the value before
    // Submitted goes out.
    const std::string entered = value;
    Unfocus();
    if (key == Key::Enter && AcceptsInput()) Submitted.Raise(entered);
}

void InputField::OnFingerDown(const Finger& finger) {
    if (FindHandler<InputField>(RaycastInterface(finger.position)) != this) Unfocus();
}

bool InputField::Admits(std::string_view soFar, std::string_view character) const {
    // Where char is signed, bytes from 0x80 up would be negative and be refused below as control
    // characters.
    const auto first = static_cast<unsigned char>(character.front());
    if (first < ' ' || CountCharacters(soFar) >= characterLimit) return false;
    if (content == Content::Any || content == Content::Password) return true;
    if (first == '-') return soFar.empty();
    if (first == '.') return content == Content::Decimal && soFar.find('.') == std::string_view::npos;
    return first >= '0' && first <= '9';
}

void InputField::Show() {
    const std::string shown = content == Content::Password ? std::string(CountCharacters(value), '*') : value;
    label.SetText(Focused() ? shown + '|' : shown);
    // An empty field hides its placeholder too while it has the keyboard.
    if (placeholder) placeholder->SetActive(value.empty() && !Focused());
}

}  // namespace tanwick
