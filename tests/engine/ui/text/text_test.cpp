/*
 * Follows text from its markup to placed letters: ParseRichText turns tags into items with a size
 * and colour, and Typesetter sets these in a given room, wrapping, aligning and shrinking them.
 * Most tests call that pair directly through Set and compare the layout with measured widths, so
 * they do not depend on the typeface's exact numbers. The later ones use a Text component on a
 * canvas, which must give the same results after its text, font size or rectangle changes.
 */
#include "engine/ui/text/text.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text/text_layout.h"
#include "support/engine_test.h"

namespace tanwick {
namespace {

class TextTest : public EngineTest {
protected:
    static TextLayout Set(std::string_view text, Vec2 room, const TextStyle& style = {.size = 40}) {
        return Typesetter(ParseRichText(text, style.size), style).Set(room);
    }
    // A room of zero sets no limit, so this is the width of the text on one line at its full size
    // of 40.
    static float Width(std::string_view text) { return Set(text, Vec2(0)).bounds.Size().x; }

    // Each label gets a canvas of its own, so labels cannot affect one another's layout.
    static Text& AddLabel(std::string_view text, Vec2 size, const TextStyle& style = {.size = 40}) {
        GameObject& canvas = Canvas::Create(Root(), "Canvas", 0).gameObject();
        return AddRect(canvas, "Label").SetSize(size).gameObject().AddComponent<Text>(text, style);
    }
};

TEST_F(TextTest, TagsAreHiddenAndAllElseIsShownAsWritten) {
    // Known tags vanish even when closed out of order or never opened. Unknown tags, bad values
    // and a tag without its end stay as typed. The last text stops after two bytes of a three-byte
    // character, which becomes one replacement mark.
    const std::pair<const char*, const char*> cases[] = {
        {"120<space=0.5em><sprite name=coin>", "120"},
        {"<size=200%><sprite name=\"crystal\"></size>\n5K", "\n5K"},
        {"Get <uppercase><color=#4E7AF2>épic</uppercase></color> cards", "Get ÉPIC cards"},
        {"</color></size></uppercase>stray", "stray"},
        {"1 < 2, <b>, <color=mauve>, <size=-3>, <size=2", "1 < 2, <b>, <color=mauve>, <size=-3>, <size=2"},
        {"<<color=red>3", "<3"},
        {"€ ∞ 😀", "€ ∞ 😀"},
        {"cut\xE2\x82", "cut\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Text(text).PlainText(), shown);

    Text typed("<color=red>");
    typed.SetRichText(false);
    EXPECT_EQ(typed.PlainText(), "<color=red>");
}

TEST_F(TextTest, ColoursNestAndAnUnclosedOneHoldsToTheEnd) {
    const std::vector<TextItem> items = ParseRichText("a<color=green>b<color=#FF0000>c</color>d", 40);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].color);
    EXPECT_GT(items[1].color.value().g, items[1].color.value().r);
    EXPECT_EQ(items[2].color, Color::Rgb(0xFF0000));
    // Closing the red returns to the green around it, not to no colour.
    EXPECT_EQ(items[3].color, items[1].color);
}

TEST_F(TextTest, WidthsFollowKerningSizesAndSpaces) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 0.5f);
    // A percentage multiplies the current size, while a plain number replaces it: 20 is half of
    // 40. An em is the font size, so 0.5em adds 20.
    EXPECT_FLOAT_EQ(Width("<size=200%>12"), 2 * Width("12"));
    EXPECT_FLOAT_EQ(Width("<size=20>12"), Width("12") / 2);
    EXPECT_FLOAT_EQ(Width("1<space=0.5em>2"), Width("1") + 20 + Width("2"));
}

TEST_F(TextTest, ACharacterTheTypefaceLacksComesFromTheSecondOne) {
    const TextLayout layout = Set("a★", Vec2(0));
    ASSERT_EQ(layout.letters.size(), 2u);
    EXPECT_NE(layout.letters[1].glyph.face, layout.letters[0].glyph.face);
    // Glyph 0 is what a font draws for a character it lacks.
    EXPECT_NE(layout.letters[1].glyph.index, 0);
}

TEST_F(TextTest, CapitalsAndPicturesAreCentredTogether) {
    const TextLayout layout = Set("7<size=200%><sprite name=icons/rocket>", {400, 100});
    const Rect picture = layout.pictures.at(0).box;
    EXPECT_FLOAT_EQ(picture.Center().y, 50);
    // The letter's origin is on the baseline, so half its capital height above that must be the
    // middle of the room, 100 / 2.
    EXPECT_FLOAT_EQ(layout.letters.at(0).origin.y + Global<Font>().CapHeight() * 40 / 2, 50);
    const Vec2 natural = Sprite("icons/rocket").NaturalSize();
    EXPECT_NEAR(picture.Size().x / picture.Size().y, natural.x / natural.y, 0.001f);
}

TEST_F(TextTest, AlignmentPlacesEveryLine) {
    const Vec2 room(400, 300);
    EXPECT_EQ(Set("a", room, {.align = TextAlign::BottomLeft}).bounds.min, Vec2(0));
    EXPECT_NEAR(Set("a", room, {.align = TextAlign::Top}).bounds.max.y, 300, 0.01f);

    const TextLayout right = Set("a\nlonger", room, {.size = 40, .align = TextAlign::Right});
    EXPECT_FLOAT_EQ(right.letters.at(0).origin.x, 400 - Width("a"));
    // The line break makes no letter of its own, so letter 1 is the first of the second line.
    EXPECT_FLOAT_EQ(right.letters.at(1).origin.x, 400 - Width("longer"));
    EXPECT_GT(right.letters[0].origin.y, right.letters[1].origin.y);
}

TEST_F(TextTest, WrapsAtSpacesAndSplitsAWordOnlyWhenItMayNotShrink) {
    TextStyle style{.size = 40, .wrap = true};
    const TextLayout wrapped = Set("one two   three", {Width("one two") + 1, 500}, style);
    EXPECT_EQ(wrapped.lineCount, 2);
    // The spaces at the break belong to neither line and add no width.
    EXPECT_FLOAT_EQ(wrapped.bounds.Size().x, Width("one two"));
    EXPECT_EQ(Set("a\n\nb", {500, 500}, style).lineCount, 3);

    // With shrinking allowed, a word too wide for the room gets smaller instead of being split.
    EXPECT_EQ(Set("Confectionery", {160, 500}, style).lineCount, 1);
    style.shrinkToFit = false;
    EXPECT_EQ(Set("Confectionery", {160, 500}, style).lineCount, 2);
    // Even where no letter fits, each line takes one, so the setting comes to an end.
    EXPECT_EQ(Set("abc", {1, 500}, style).lineCount, 3);
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndNeverDropsALetter) {
    const std::string text = "Upgrade Forest to level 5";
    EXPECT_NEAR(Set(text, {200, 60}).bounds.Size().x, 200, 1);
    // Here the height is the limit: one line is as high as its font size.
    EXPECT_NEAR(Set(text, {900, 20}).fontSize, 20, 0.1f);

    const TextLayout wrapped = Set(text, {200, 70}, {.size = 40, .wrap = true});
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.bounds.Size().x, 200.1f);

    const TextLayout tiny = Set(text, {10, 10}, {.size = 40, .minSize = 20});
    // The size stops at the minimum although the text then overflows, and all its letters are
    // kept.
    EXPECT_EQ(tiny.fontSize, 20);
    EXPECT_EQ(tiny.letters.size(), Set(text, Vec2(0)).letters.size());
}

TEST_F(TextTest, AnOutlineHasNoSpecksButAThinOneKeepsTheEyeOfALetter) {
    const Font& font = Global<Font>();
    const Bitmap thick = font.Rasterize(font.Find('8'), 128, 0.11f).bitmap;
    // The thick outline must close both eyes of the 8, so the middle column is opaque from top to
    // bottom. The three pixels at either end are left out because the edge fades there.
    for (int y = 3; y < thick.size.y - 3; ++y) EXPECT_EQ(thick.At(thick.size.x / 2, y).a, 1) << y;

    const Bitmap thin = font.Rasterize(font.Find('O'), 128, 0.03f).bitmap;
    EXPECT_EQ(thin.At(thin.size.x / 2, thin.size.y / 2).a, 0);
}

TEST_F(TextTest, AFittedLabelFollowsItsTextAtFullSize) {
    Text& label = AddLabel("5", {10, 10}, {.size = 40, .wrap = true});
    label.gameObject().AddComponent<ContentSizeFitter>();
    RunFrames();
    label.SetText("Sell 40 Logs <sprite name=coin>");
    RunFrames();
    // The fitter asks for the text's unwrapped width, not what would fit the present rectangle;
    // otherwise the label could never grow out of its 10 by 10.
    EXPECT_NEAR(RectOf(label).Size().x, Width("Sell 40 Logs <sprite name=coin>"), 0.01f);
    EXPECT_EQ(label.ShownFontSize(), 40);

    // No frame runs after this, so the fitter does not widen the label again, and the smaller font
    // shows that the text is set anew when asked for.
    RectOf(label).SetSize({80, 40});
    EXPECT_LT(label.ShownFontSize(), 40);
}

// A label keeps the room of its last measurement; what it shows must not depend on what it showed before.
TEST_F(TextTest, AChangedLabelIsSetAsAFreshOneWouldBe) {
    const TextStyle style{.size = 40, .wrap = true, .shrinkToFit = true, .minSize = 10};
    Text& label = AddLabel("Upgrade Forest to level 5 <sprite name=coin>", {200, 90}, style);
    for (const char* text : {"7", "Sell <color=red>40</color> Logs", "", "Upgrade Forest to level 5 and more", "99+"}) {
        // Makes the label set its old text first, so that there is an earlier result which could
        // leak into the next one.
        label.ShownBounds();
        label.SetText(text);
        const Text& fresh = AddLabel(text, {200, 90}, style);
        EXPECT_EQ(label.ShownBounds().min, fresh.ShownBounds().min) << text;
        EXPECT_EQ(label.ShownBounds().max, fresh.ShownBounds().max) << text;
        EXPECT_EQ(label.ShownFontSize(), fresh.ShownFontSize()) << text;
        EXPECT_EQ(label.PreferredSize(), fresh.PreferredSize()) << text;
    }
    label.SetFontSize(20);
    // The label still holds "99+" from the last round. Its preferred size must follow the new font
    // size, and a text this short has the same one with or without wrapping.
    EXPECT_EQ(label.PreferredSize(), AddLabel("99+", {200, 90}, {.size = 20}).PreferredSize());
}

}  // namespace
}  // namespace tanwick
