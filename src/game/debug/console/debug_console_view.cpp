/*
 * Builds the console's widgets in code and hands references to them to DebugConsole, which
 * attaches the behaviour. The view's Build makes one canvas holding the open button, the main
 * panel, the password panel and the log overlay. Groups sit in the main panel's scroll column and
 * take in elements through Place.
 */
#include "game/debug/console/debug_console_view.h"

#include <stdexcept>
#include <string>

#include "engine/ui/canvas.h"
#include "game/debug/console/log_viewer.h"
#include "game/kit/kit.h"

namespace tanwick::morvik {

namespace kit = game::kit;
namespace theme = game::theme;

namespace {

constexpr Vec2 kGridCell{432, 124};
constexpr float kOpenButtonAlpha = 0.35f;

kit::WindowParts AddPanel(GameObject& console, const char* name, std::string_view title, bool tall) {
    GameObject& object = AddRect(console, name, false).gameObject();
    // One above the order of the console's canvas, which is kConsole + 1.
    return kit::Window(object, title, {.color = theme::kPurple, .tall = tall, .order = theme::order::kConsole + 2});
}

DebugConsoleView::MainReferences BuildMain(GameObject& console) {
    const kit::WindowParts window = AddPanel(console, "Main", "CONSOLE", true);
    GameObject& content = kit::ScrollColumn(window.body)->Content().gameObject();
    // The values are matched by position, so their order must follow the fields of MainReferences.
    // The default group is made here, ahead of the named ones that GetGroup adds to the same
    // content.
    return {window.raycaster.gameObject(), content, Instantiate(Group::Build, content), window.close,
            kit::TextButton(window.body, "LOG", theme::kPurple).Named("ShowLog").Height(theme::kSmallButtonHeight)};
}

DebugConsoleView::AuthenticationReferences BuildAuthentication(GameObject& console) {
    const kit::WindowParts window = AddPanel(console, "Authentication", "PASSWORD", false);
    const auto input = kit::TextField(window.body, "Type it and press enter").Named("Password");
    input->SetContent(InputField::Content::Password);
    // The label starts empty and becomes Exception, where DebugConsole writes the message for a
    // wrong password.
    return {window.raycaster.gameObject(), input, kit::Label(window.body, {}, theme::kBody.In(theme::kRedInk)),
            window.close};
}

}  // namespace

Group& Group::Build(GameObject& object) {
    object.SetName("Group");
    auto& group = object.AddComponent<Group>();
    const auto column = kit::Widget(object).AsColumn(12, 0);
    // Hidden until SetLabel is called, which is why the default group shows no heading.
    group._label = kit::Label(column, {}, theme::kLarge).Left().Hidden();
    group._contentLine = kit::Column(column, 12);
    group._contentGrid = kit::Grid(column, 2, kGridCell, 12);
    return group;
}

Group& Group::Place(const IElement& element) {
    const LayoutType layout = element.LayoutType();
    // Checked before the element is touched, so an unknown layout throws and leaves it under its
    // old parent.
    if (layout != LayoutType::Line && layout != LayoutType::Grid)
        throw std::out_of_range("There is no such layout type");
    element.Transform().gameObject().SetParent(layout == LayoutType::Line ? *_contentLine : *_contentGrid);
    // Set after the parent, so that the element takes on exactly the scale of its group.
    element.Transform().SetLocalScale(1);
    return *this;
}

Group& Group::SetLabel(std::string_view value) {
    // "Camera" gives an object called "CameraGroup".
    gameObject().SetName(std::string(value) + "Group");
    _label->SetText(value);
    _label->gameObject().SetActive(true);
    return *this;
}

DebugConsoleView& DebugConsoleView::Build(GameObject& object) {
    object.SetName("[Morvik] DebugConsole");
    auto& view = object.AddComponent<DebugConsoleView>();
    GameObject& canvas = Canvas::Create(object, "Console", theme::order::kConsole + 1).gameObject();

    const auto open = kit::IconButton(SafeArea::Create(canvas), "icons/gear", theme::kPurple).Named("Open");
    open.Pin(Anchor::TopLeft).Object().AddComponent<CanvasGroup>().SetAlpha(kOpenButtonAlpha);
    view.OpenBtn = open;
    view.Main = BuildMain(canvas);
    view.Authentication = BuildAuthentication(canvas);
    // Starts inactive; the LOG button's handler switches it on.
    view.LogOverlay = InstantiateInactive(LogViewer::Build, canvas).gameObject();
    return view;
}

void DebugConsoleView::OpenAuthentication() const {
    Authentication.Parent->SetActive(true);
    // Clears the message that a failed attempt may have left from the last time the panel was
    // open.
    Authentication.Exception->gameObject().SetActive(false);
}

void DebugConsoleView::TryDestroy() const {
    // Hides the console at once, whenever Destroy takes effect.
    gameObject().SetActive(false);
    gameObject().Destroy();
}

}  // namespace tanwick::morvik
