#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/debug/console/debug_console_view.h"

namespace tanwick::morvik {

enum class PositionType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    MiddleTop,
    MiddleBottom,
    RightTop,
    RightMiddle,
    RightBottom
};

/// An overlay of grouped controls behind a password. At most one exists, across scenes, until `TryDestroy`.
/// The builders need one; the other operations do nothing without.
class DebugConsole final : public Owner {
public:
    using Action = std::function<void()>;

    /// Calls `startEvent` only when it has made a console.
    static bool TryInitialize(const Action& startEvent = {});
    static bool CheckDefine() { return true; }
    /// Asks for the password, unless it was given before or `devDefine` waives it. `resultEvent` hears the outcome.
    static void TryAuthentication(const Action& startEvent, std::function<void(bool)> resultEvent, bool devDefine);
    static void TryShow();
    static void ResetToDefault();
    static void TryDestroy();
    static void SetRectOpenButton(Vec2 size, PositionType position);
    static void SetOffsetOpenButton(Vec2 offset);
    /// The empty name is the default group; another is made at its first use.
    static Group* GetGroup(std::string_view name);

    static Event<>& OpenEvent();
    static Event<>& CloseEvent();

    static IElement& AddButton(std::string_view label, Action onClick);
    static IElement& AddInput(std::string_view label, std::function<void(const std::string&)> onEditEnd);
    static IElement& AddToggle(std::string_view label, bool start, std::function<void(bool)> onChange,
                               Refresh<bool> refresh = {});
    static IElement& AddLabel(std::string_view label, Refresh<std::string> refresh = {});
    static IElement& AddSlider(std::string_view label, float min, float max, float start,
                               std::function<void(float)> onChange, Refresh<float> refresh = {});
    static IElement& AddSlider(std::string_view label, int min, int max, int start, std::function<void(int)> onChange,
                               Refresh<int> refresh = {});
    static IElement& AddSelector(std::string_view label, std::string_view start, std::function<std::string()> previous,
                                 std::function<std::string()> next, Refresh<std::string> refresh = {});
    static IElement& AddAsyncSelector(std::string_view label, std::string_view start,
                                      std::function<Task<std::string>()> previous,
                                      std::function<Task<std::string>()> next, Refresh<std::string> refresh = {});

    DebugConsole();

    void OpenMain();
    void CloseMain();
    void CloseAuthentication();
    /// Detaches the console from its buttons and its password field.
    void Dispose();

private:
    /// Makes an element of the kind, lets `configure` set it, then labels and keeps it.
    template <class Controller, class View, class Configure>
    static IElement& Add(std::string_view label, Template<View> DebugConsoleModel::* kind, Configure configure);

    void OnAuthentication(const std::string& text);
    void Admit();

    DebugConsoleModel _model;
    Ref<DebugConsoleView> _view;
    std::map<std::string, Ref<Group>, std::less<>> _groups;
    std::vector<std::unique_ptr<IElement>> _elements;
    bool _isAuthenticationed = false;
    std::function<void(bool)> _resultAuthenticationEvent;
};

}  // namespace tanwick::morvik
