#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/host/host_event.h"
#include "engine/ui/controls/control.h"

namespace tanwick {

class Text;
struct Finger;

/// One line of typed text. A tap gives it the keyboard; enter, escape or a touch elsewhere takes it away.
class InputField : public Control {
public:
    enum class Content { Any, Integer, Decimal, Password };

    /// `placeholder` is shown while the field is empty.
    explicit InputField(Text& label, GameObject* placeholder = nullptr);

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    void SetContent(Content kind);

    bool Focused() const;
    void Focus();
    void Unfocus();

    /// In characters.
    std::size_t characterLimit = 256;

    Event<const std::string&> ValueChanged;
    /// Enter was pressed.
    Event<const std::string&> Submitted;
    /// The keyboard was taken away, in whatever way.
    Event<const std::string&> EditEnded;

    void OnClick(const PointerEvent& pointer) override;
    void OnDisable() override;

private:
    void OnText(const std::string& typed);
    void OnKey(Key key);
    void OnFingerDown(const Finger& finger);
    bool Admits(std::string_view soFar, std::string_view character) const;
    void Show();

    Text& label;
    GameObject* placeholder;
    std::string value;
    Content content = Content::Any;
};

}  // namespace tanwick
