#pragma once

#include "engine/core/color.h"

/// Every colour, text style and common size of the interface. Sizes are canvas units of the 1080x1920 reference.
namespace tanwick::game::theme {

inline constexpr Color kInk = Color::Rgb(0x2B2D5B);       ///< Text.
inline constexpr Color kCream = Color::Rgb(0xFFF8EA);     ///< Panels.
inline constexpr Color kBlue = Color::Rgb(0x4E78F2);      ///< Navigation, ads.
inline constexpr Color kGreen = Color::Rgb(0x4CCB4B);     ///< Buy, claim.
inline constexpr Color kOrange = Color::Rgb(0xFF9A2E);    ///< Speed.
inline constexpr Color kPurple = Color::Rgb(0xB05CF0);    ///< Income, crystals.
inline constexpr Color kRed = Color::Rgb(0xF0503C);       ///< Close, alert.
inline constexpr Color kGold = Color::Rgb(0xFFC92E);      ///< Coins, stars.
inline constexpr Color kDisabled = Color::Rgb(0x9AA1BC);  ///< Cannot pay.
inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kBlack = Color::Rgb(0x000000);
inline constexpr Color kClear = kWhite.WithAlpha(0);
inline constexpr Color kFaded = kWhite.WithAlpha(0.6f);  ///< Tints a picture that is out of use.

inline constexpr Color kMutedInk = Color::Rgb(0x767CA8);   ///< Secondary text.
inline constexpr Color kGreenInk = Color::Rgb(0x2E9E3A);   ///< Gains, on light ground.
inline constexpr Color kRedInk = Color::Rgb(0xD63A2C);     ///< Shortages, on light ground.
inline constexpr Color kSand = Color::Rgb(0xE4D7BB);       ///< Dividers.
inline constexpr Color kTrack = Color::Rgb(0x3A3D75);      ///< The empty part of a bar.
inline constexpr Color kDim = Color::Rgb(0x14152E, 0.7f);  ///< Behind a window.
inline constexpr Color kBlackout = kDim.WithAlpha(0.6f);   ///< Around what a guide points at.
inline constexpr Color kNight = Color::Rgb(0x1E2048);      ///< Behind a full-screen show.
inline constexpr Color kShadow = Color::Rgb(0x14152E, 0.3f);
inline constexpr Color kSkyHigh = Color::Rgb(0x3F8CF0);
inline constexpr Color kSkyLow = Color::Rgb(0xB5E9FF);
inline constexpr Color kShallows = Color::Rgb(0x4DB8EE);
inline constexpr Color kSea = Color::Rgb(0x2583D6);

/// The lip that goes with a face of any colour: darker and a little cooler.
constexpr Color Darker(Color face) {
    return face * Color{0.67f, 0.69f, 0.75f, 1};
}

/// A way of setting text: ink on light ground, white with an ink outline on colour or over the map.
struct Font {
    float size;
    Color color = kInk;
    bool outlined = false;

    constexpr Font In(Color other) const { return {size, other, outlined}; }
    constexpr Font Outlined(Color fill = kWhite) const { return {size, fill, true}; }
};

inline constexpr Font kLogo = Font{190}.Outlined();
inline constexpr Font kHuge{96};
inline constexpr Font kTitle{72};
inline constexpr Font kHeading{56};
inline constexpr Font kLarge{48};
inline constexpr Font kBody{40};
inline constexpr Font kSmall{34};
inline constexpr Font kTiny{30};
inline constexpr Font kNote = kSmall.In(kMutedInk);
inline constexpr Font kButtonText = Font{52}.Outlined();
inline constexpr Font kDebugMark{100, Color::Rgb(0xFF00FF)};
inline constexpr Font kMapText = Font{38}.Outlined();

/// Text never shrinks below this, which is 14 pixels in a window 540 wide.
inline constexpr float kSmallestText = 28;
/// As a share of the text's size. Small text needs more to stand out over the map.
constexpr float OutlineOf(const Font& font) {
    return font.outlined ? 0.085f + 1.8f / font.size : 0;
}

/// The look of something that other things lie on.
struct Surface {
    Color face;
    float radius;
    Color lip = kClear;
    float lipHeight = 0;
    bool castsShadow = false;

    /// The same shape in another colour, such as an item's rarity.
    constexpr Surface In(Color other) const { return {other, radius, Darker(other), lipHeight, castsShadow}; }
};

inline constexpr Surface kWindow{kCream, 56, Color::Rgb(0xD9C9A6), 16, true};
inline constexpr Surface kPanel{kCream, 40, Color::Rgb(0xD9C9A6), 10, true};
inline constexpr Surface kBubble{kCream, 44, kClear, 0, true};
inline constexpr Surface kCard{kWhite, 36, kSand, 8};
inline constexpr Surface kCardDone{Color::Rgb(0xE6FADB), 36, Color::Rgb(0xBFE0AC), 8};
inline constexpr Surface kInset{Color::Rgb(0xF1E7D2), 28};
inline constexpr Surface kTile{Color::Rgb(0xE2ECFF), 30};
inline constexpr Surface kPill{kInk.WithAlpha(0.74f), 40};
inline constexpr Surface kDock{Color::Rgb(0x2B4073), 52};

inline constexpr float kGap = 20;
inline constexpr float kPadding = 24;
/// Between the interface and the edge of the safe area.
inline constexpr float kScreenMargin = 36;
inline constexpr float kButtonHeight = 124;
inline constexpr float kSmallButtonHeight = 96;
inline constexpr float kBarHeight = 52;
inline constexpr float kWindowWidth = 980;
inline constexpr float kBannerHeight = 130;

/// The sorting orders of the canvases, from back to front. There is room for a hundred in each band.
namespace order {
inline constexpr int kMapLabels = 100;
inline constexpr int kHud = 200;
inline constexpr int kBuildingPopups = 300;
inline constexpr int kWindows = 400;
/// Flying icons and hints, which show over windows.
inline constexpr int kEffects = 500;
inline constexpr int kGuides = 600;
inline constexpr int kConsole = 700;
inline constexpr int kOverlays = 800;
}  // namespace order

}  // namespace tanwick::game::theme
