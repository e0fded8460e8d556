#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/text_style.h"

namespace tanwick {

struct TextLayout;

/// A label. It understands the tags `<sprite name=coin>`, `<size=200%>`, `<color=#4E7AF2>`, `<space=0.5em>` and
/// `<uppercase>`; anything else is shown as it is written. At first it is no raycast target.
class Text : public Graphic, public LayoutSource {
public:
    explicit Text(std::string_view text = {}, const TextStyle& style = {}, Color color = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    /// The characters that are shown, without tags.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    float FontSize() const { return style.size; }
    void SetFontSize(float size);
    void SetAlignment(TextAlign align);
    void SetWrap(bool wrap);
    void SetShrinkToFit(bool shrink);
    void SetOutline(Color color, float shareOfSize);
    /// Off shows tags as they are written: for what a user typed.
    void SetRichText(bool value);

    /// The room the text takes at its full size; a wrapping one is broken at `width`.
    Vec2 PreferredSize(std::optional<float> width = std::nullopt) const;
    /// The size at which it is set in its rectangle, after shrinking.
    float ShownFontSize() const;
    /// The box around the lines as they are set, in the object's own space.
    Rect ShownBounds() const;

    LayoutSize Measure(Axis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    struct Cache;

    void Changed();
    Cache& Measured() const;
    const TextLayout& LayoutIn(Vec2 room) const;

    std::string text;
    TextStyle style;
    bool richText = true;
    mutable std::unique_ptr<Cache> cache;
};

}  // namespace tanwick
