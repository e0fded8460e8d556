#pragma once

#include <string_view>

#include "game/debug/console/elements.h"

namespace tanwick::morvik {

/// A heading over the elements that lie in a line and those that lie in a grid.
class Group final : public Component {
public:
    static Group& Build(GameObject& object);

    /// After the elements that are there. Throws for a layout type that does not exist.
    Group& Place(const IElement& element);
    Group& SetLabel(std::string_view value);

private:
    Ref<Text> _label;
    Ref<GameObject> _contentLine;
    Ref<GameObject> _contentGrid;
};

/// The overlay: an open button, the main panel, the password panel and the log.
class DebugConsoleView final : public Component {
public:
    struct MainReferences {
        Ref<GameObject> Parent;
        Ref<GameObject> Content;
        Ref<Group> DefaultGroup;
        Ref<Button> CloseBtn;
        Ref<Button> LogBtn;
    };

    struct AuthenticationReferences {
        Ref<GameObject> Parent;
        Ref<InputField> Input;
        Ref<Text> Exception;
        Ref<Button> CloseBtn;
    };

    static DebugConsoleView& Build(GameObject& object);

    void OpenMain() const { Main.Parent->SetActive(true); }
    void CloseMain() const { Main.Parent->SetActive(false); }
    void OpenAuthentication() const;
    void CloseAuthentication() const { Authentication.Parent->SetActive(false); }
    void TryDestroy() const;

    Ref<Button> OpenBtn;
    MainReferences Main;
    AuthenticationReferences Authentication;
    Ref<GameObject> LogOverlay;
};

/// The templates that the console is made of.
struct DebugConsoleModel {
    Template<DebugConsoleView> menu = DebugConsoleView::Build;
    Template<ElementButtonView> button = ElementButtonView::Build;
    Template<ElementToggleView> toggle = ElementToggleView::Build;
    Template<ElementSliderView> slider = ElementSliderView::Build;
    Template<ElementLabelView> label = ElementLabelView::Build;
    Template<ElementSelectorView> selector = ElementSelectorView::Build;
    Template<ElementInputView> input = ElementInputView::Build;
    Template<Group> group = Group::Build;
};

}  // namespace tanwick::morvik
