#pragma once

#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/windows/utils/screen_utils.h"

namespace tanwick::morvik {

/// A template, and what is known of it without making a copy.
struct UiTemplate {
    /// A template whose main component is a T. It also answers requests for the base classes that are named.
    template <class T, class... Bases>
        requires(std::derived_from<T, Bases> && ...)
    static UiTemplate Of(Template<T> build, ScreenOrientation orientation = ScreenOrientation::Everything) {
        return {{TypeId::Of<T>(), TypeId::Of<Bases>()...}, std::move(build), orientation};
    }

    bool Is(TypeId type) const;
    Component& CopyUnder(GameObject& parent) const;

    std::vector<TypeId> types;
    Template<Component> build;
    ScreenOrientation orientation;
    /// The state in which a copy starts.
    bool active = true;
};

/// The templates for one class of device. A search answers the first that fits, or null.
struct DeviceViews {
    /// Prefers a template made for the orientation, and else takes any of the type.
    const UiTemplate* GetView(TypeId type, ScreenOrientation orientation) const;
    const UiTemplate* GetViewController(TypeId type) const;
    const UiTemplate* GetTemplate(TypeId type) const;

    std::vector<UiTemplate> Windows;
    std::vector<UiTemplate> ViewControllers;
    std::vector<UiTemplate> UiTemplates;
};

/// All templates of a scene. The other device's are searched only when this device has none of the type.
struct UiSceneSettings {
    const DeviceViews& PhoneTemplate() const { return phoneTemplate; }

    const UiTemplate* GetView(TypeId type, bool isTablet, ScreenOrientation orientation) const;
    const UiTemplate* GetViewController(TypeId type, bool isTablet) const;
    template <class T>
    const UiTemplate* GetTemplate(bool isTablet) const {
        return Find(isTablet, [](const DeviceViews& views) { return views.GetTemplate(TypeId::Of<T>()); });
    }

    DeviceViews phoneTemplate;
    DeviceViews tabletTemplate;

private:
    template <class Search>
    const UiTemplate* Find(bool isTablet, Search search) const {
        const UiTemplate* found = search(isTablet ? tabletTemplate : phoneTemplate);
        return found ? found : search(isTablet ? phoneTemplate : tabletTemplate);
    }
};

}  // namespace tanwick::morvik
