/*
 * Finds the template for a type, device and orientation, and makes copies of it. Within one device
 * an exact orientation wins over another one, and the device's own templates are tried in full
 * before the other device's.
 */
#include "game/windows/manager/ui_scene_settings.h"

#include <algorithm>

namespace tanwick::morvik {
namespace {

const UiTemplate* First(const std::vector<UiTemplate>& templates, TypeId type,
                        ScreenOrientation orientation = ScreenOrientation::Nothing) {
    // Among several that fit, the first in the list wins. The answer points into that list and is
    // valid only while the list stays unchanged.
    const auto found = std::ranges::find_if(
        templates, [&](const UiTemplate& entry) { return entry.Is(type) && Serves(entry.orientation, orientation); });
    return found == templates.end() ? nullptr : &*found;
}

}  // namespace

bool UiTemplate::Is(TypeId type) const {
    return build && std::ranges::find(types, type) != types.end();
}

Component& UiTemplate::CopyUnder(GameObject& parent) const {
    // The copy is made switched off and takes its starting state only when it is whole.
    Component& copy = InstantiateInactive(build, parent);
    copy.gameObject().SetActive(active);
    return copy;
}

const UiTemplate* DeviceViews::GetView(TypeId type, ScreenOrientation orientation) const {
    const UiTemplate* made = First(Windows, type, orientation);
    return made ? made : First(Windows, type);
}

const UiTemplate* DeviceViews::GetViewController(TypeId type) const {
    return First(ViewControllers, type);
}

const UiTemplate* DeviceViews::GetTemplate(TypeId type) const {
    return First(UiTemplates, type);
}

const UiTemplate* UiSceneSettings::GetView(TypeId type, bool isTablet, ScreenOrientation orientation) const {
    // On a tablet with only a landscape template, a portrait request answers that one, even if the
    // phone has a portrait template.
    return Find(isTablet, [&](const DeviceViews& views) { return views.GetView(type, orientation); });
}

const UiTemplate* UiSceneSettings::GetViewController(TypeId type, bool isTablet) const {
    return Find(isTablet, [&](const DeviceViews& views) { return views.GetViewController(type); });
}

}  // namespace tanwick::morvik
