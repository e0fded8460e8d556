#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace tanwick::game {

class IFlyResource;
class ResourcesSettings;
class UIHierarchyProvider;

/// Shows a collected currency flying to where the HUD counts it. It pays nothing: the caller has done that.
/// Points are in screen pixels, and a resource is its GUID.
class FlyResourceController {
public:
    FlyResourceController(const ResourcesSettings& resourcesSettings, IFlyResource& flyResource,
                          const UIHierarchyProvider& uiHierarchyProvider)
        : resourcesSettings(resourcesSettings), flyResource(flyResource), uiHierarchyProvider(uiHierarchyProvider) {}

    void FlyFrom(Vec3 fromPos, std::string_view resource) const;
    void Fly(Vec3 from, Vec3 to, std::string_view resource) const;
    /// The origin for anything but coins, crystals and stars.
    Vec3 GetDefaultResourceDestination(std::string_view resource) const;

private:
    const ResourcesSettings& resourcesSettings;
    IFlyResource& flyResource;
    const UIHierarchyProvider& uiHierarchyProvider;
};

}  // namespace tanwick::game
