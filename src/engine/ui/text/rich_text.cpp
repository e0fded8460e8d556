/*
 * Turns UTF-8 text, with or without tags, into a flat list of items that each carry their own
 * scale and colour, so that later steps never look at tags. A parser walks the text from the
 * front: it first tries to take a whole tag, and failing that takes one character. Tags change
 * stacks and a counter, and the values on top are copied into each item as it is added. The
 * verbatim path shares the same decoder but skips the tags, and the way back to UTF-8 keeps only
 * character items.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

namespace tanwick {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Softer than the pure colours, so that they read on light and on dark ground.
constexpr std::array<std::pair<std::string_view, Color>, 9> kNamedColors{{
    {"black", Color::Rgb(0x000000)},
    {"blue", Color::Rgb(0x4E78F2)},
    {"green", Color::Rgb(0x35B53F)},
    {"grey", Color::Rgb(0x9AA1BC)},
    {"orange", Color::Rgb(0xFF9A2E)},
    {"purple", Color::Rgb(0xB05CF0)},
    {"red", Color::Rgb(0xF0503C)},
    {"white", Color::Rgb(0xFFFFFF)},
    {"yellow", Color::Rgb(0xFFC92E)},
}};

// Takes one character off the front. The text must not be empty, and at least one byte goes even
// when it is malformed, so loops that call this come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence's length. None means ASCII, and
    // exactly one means a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    // The mask drops the length bits. For bytes D0 90 the length is 2, D0 & 1F gives 10 hex, and
    // the loop makes 10 << 6 | 10, which is U+0410.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so it is read next as a character
        // of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void AppendUtf8(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift puts the lead's marker into the low byte: C0 for one follower, E0 for two, F0 for
    // three. U+0410 has one follower, so its lead is C0 | 10, or D0 in hex.
    text += static_cast<char>(0xFF80 >> followers | character >> (6 * followers));
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

/// Latin and Cyrillic, whatever the locale.
char32_t ToUpper(char32_t c) {
    // In these ranges a capital lies 0x20 below its small letter. The division sign sits among the
    // Latin letters but would turn into the multiplication sign, so it is left out.
    const bool small = (c >= 'a' && c <= 'z') || (c >= U'à' && c <= U'þ' && c != U'÷') || (c >= U'а' && c <= U'я');
    return small ? c - 0x20 : c;
}

std::optional<Color> ParseColor(std::string_view value) {
    const auto named = std::ranges::find(kNamedColors, value, [](const auto& entry) { return entry.first; });
    return named != kNamedColors.end() ? named->second : Color::Parse(value);
}

/// "1.5em", "150%" or "54", in ems of `fontSize`.
std::optional<float> ParseLength(std::string_view value, float fontSize) {
    float number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number reader also accepts "inf" and "nan", which would spoil every later sum.
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const std::string_view unit(rest, value.data() + value.size());
    if (unit == "em") return number;
    if (unit == "%") return number / 100;
    // At a font size of 36, a bare "54" gives 1.5, the same as "1.5em" or "150%".
    if (unit.empty() && fontSize > 0) return number / fontSize;
    return std::nullopt;
}

// Strips one pair of quotes. The length check keeps a lone quote from counting as both the opening
// and the closing one.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    Parser(float fontSize, std::vector<TextItem>& items) : fontSize(fontSize), items(items) {}

    void Parse(std::string_view text) {
        items.clear();
        // Each item uses up at least one byte, so this room is enough and adding never
        // reallocates.
        items.reserve(text.size());
        while (!text.empty()) {
            // A refused tag leaves the text as it was. In "<b<size=50%>" the first "<" and the "b"
            // become characters, and then the size tag is still found.
            if (TakeTag(text)) continue;
            const char32_t character = TakeCharacter(text);
            Add({.character = uppercaseDepth > 0 ? ToUpper(character) : character});
        }
    }

private:
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        if (end == std::string_view::npos) return false;

        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? Apply(tag)
                               : Apply(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        if (known) text.remove_prefix(end + 1);
        return known;
    }

    bool Apply(std::string_view tag) {
        if (tag == "uppercase") {
            ++uppercaseDepth;
        } else if (tag == "/uppercase") {
            // A closing tag too many is swallowed and must not push the depth below zero, or the
            // next opening tag would have no effect.
            uppercaseDepth = std::max(uppercaseDepth - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!scales.empty()) scales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "sprite name") {
            Add({.kind = TextItem::Kind::Picture, .sprite = value});
        } else if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            if (!color) return false;
            colors.push_back(*color);
        } else if (name == "size") {
            const std::optional<float> scale = ParseLength(value, fontSize);
            if (!scale || *scale <= 0) return false;
            // Scales replace each other and do not multiply: 200% inside 50% gives 2, and closing
            // it returns to 0.5.
            scales.push_back(*scale);
        } else if (name == "space") {
            // The typesetter multiplies a gap by its item's scale, so a bare length is divided by
            // the scaled size here. At size 36 and scale 2, "36" gives 0.5, which comes out as 36
            // units again.
            const std::optional<float> width = ParseLength(value, fontSize * Scale());
            if (!width) return false;
            Add({.kind = TextItem::Kind::Gap, .width = *width});
        } else {
            return false;
        }
        return true;
    }

    float Scale() const { return scales.empty() ? 1 : scales.back(); }

    void Add(TextItem item) {
        item.scale = Scale();
        if (!colors.empty()) item.color = colors.back();
        items.push_back(item);
    }

    float fontSize;
    std::vector<TextItem>& items;
    std::vector<Color> colors;
    std::vector<float> scales;
    int uppercaseDepth = 0;
};

}  // namespace

std::vector<TextItem> ParseRichText(std::string_view text, float fontSize) {
    std::vector<TextItem> items;
    ParseRichText(text, fontSize, items);
    return items;
}

void ParseRichText(std::string_view text, float fontSize, std::vector<TextItem>& items) {
    Parser(fontSize, items).Parse(text);
}

std::vector<TextItem> ParseVerbatim(std::string_view text) {
    std::vector<TextItem> items;
    ParseVerbatim(text, items);
    return items;
}

void ParseVerbatim(std::string_view text, std::vector<TextItem>& items) {
    items.clear();
    while (!text.empty()) items.push_back({.character = TakeCharacter(text)});
}

// Letters inside an uppercase tag come out as capitals, since they were changed when the items
// were made.
std::string Characters(const std::vector<TextItem>& items) {
    std::string text;
    for (const TextItem& item : items) {
        if (item.kind == TextItem::Kind::Character) AppendUtf8(text, item.character);
    }
    return text;
}

}  // namespace tanwick
