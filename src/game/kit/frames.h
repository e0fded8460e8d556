#pragma once

#include <array>
#include <string_view>

#include "engine/ui/pointer/raycaster.h"
#include "game/kit/buttons.h"

namespace tanwick::game::kit {

/// A title on a glossy plate with two tails.
class TitleRibbon final : public Component {
public:
    static TitleRibbon& Build(GameObject& object);

    Text& Title() const { return *title; }
    void SetColor(Color color);

private:
    Ref<Text> title;
    Ref<Image> face;
    Ref<Image> lip;
    std::array<Ref<Image>, 2> tails;
};
Widget<TitleRibbon> Ribbon(GameObject& parent, std::string_view title, Color color = theme::kBlue);

struct ScreenParts {
    Widget<> safeArea;
    Widget<Button> backdrop;
    Raycaster& raycaster;
};
/// Makes `object`, a rectangle on a canvas, cover the screen with a canvas and a raycaster of its own and a backdrop
/// that is a button. For a show without a panel; a window is built on it.
ScreenParts FullScreen(GameObject& object, Color backdrop = theme::kDim, int order = theme::order::kWindows);

struct WindowOptions {
    Color color = theme::kBlue;
    float width = theme::kWindowWidth;
    /// As high as the screen allows, for a list. Otherwise as high as its content, which may be up to 1400.
    bool tall = false;
    int order = theme::order::kWindows;
};

struct WindowParts {
    /// The panel, a column: the content goes here.
    Widget<> body;
    Widget<TitleRibbon> ribbon;
    Widget<ThemedButton> close;
    Widget<Button> backdrop;
    /// For what stands beside the panel.
    Widget<> safeArea;
    Raycaster& raycaster;

    /// Has the close button and the backdrop deactivate the window.
    void CloseOnTap() const;
};
/// Makes `object`, a rectangle on a canvas, a window that pops in whenever it is activated. It works from its first
/// frame. No button does anything until it is subscribed to.
WindowParts Window(GameObject& object, std::string_view title, const WindowOptions& options = {});

/// Makes `object` a speech bubble whose tail points at the object's position, and answers its panel, a column as high
/// as its content. The panel keeps itself on the screen, and hangs below the point when there is no room above.
Widget<> Bubble(GameObject& object, float width = 640);

/// Grows its object into place, from nearly full size, whenever it is activated.
class PopIn final : public Component {
public:
    void OnEnable() override { StartRoutine(Play()); }
    void OnDisable() override { transform().SetLocalScale(1); }

private:
    Task<> Play();
};

}  // namespace tanwick::game::kit
