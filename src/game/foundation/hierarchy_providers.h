#pragma once

#include "engine/scene/component.h"

namespace tanwick {
class Camera;
class LineRenderer;
}  // namespace tanwick

namespace tanwick::game {

class BackHudProvider;
class GuideCanvas;
class HexLayout;
class HudProvider;
class PopupProvider;
class WindowsProvider;

// The fixed points of the gameplay scene. Its templates fill these in, and all of them last as long as the scene.

class WorldHierarchyProvider final : public Component {
public:
    /// A place for a second camera; the game has none.
    GameObject* perspectiveCamera = nullptr;
    Camera* worldCamera = nullptr;
    HexLayout* hexLayout = nullptr;
    GameObject* tileRoot = nullptr;
    GameObject* buildingRoot = nullptr;
    GameObject* connectionRoot = nullptr;
    GameObject* mapCoinsRoot = nullptr;
    GameObject* mapChestRoot = nullptr;
    GameObject* resourceRoot = nullptr;
    LineRenderer* connectionPreview = nullptr;
};

class UIHierarchyProvider final : public Component {
public:
    GameObject* sectorLocks = nullptr;
    PopupProvider* popupProvider = nullptr;
    WindowsProvider* windowsProvider = nullptr;
    BackHudProvider* backHudProvider = nullptr;
    HudProvider* hudProvider = nullptr;
    GuideCanvas* guideCanvas = nullptr;
};

}  // namespace tanwick::game
