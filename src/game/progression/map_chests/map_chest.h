#pragma once

#include "engine/inject/hooks.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick {
class Animator;
}

namespace tanwick::game {

class IMapChestsSettings;
class LeftHudController;
class MapChestOfferFinder;
class UIHierarchyProvider;

/// A chest that stands on a tile until it is touched.
class IMapChest : public virtual IHexLayoutable {
public:
    using Factory = tanwick::Factory<IMapChest&, game::Hex>;

    virtual game::Hex Hex() const = 0;
    virtual void Collect() = 0;
};

/// Bursts open when it is collected, and then shows what its number entitles the player to.
class MapChest final : public HexLayoutable, public IMapChest {
public:
    static constexpr char KEY_ANIMATOR[] = "IsOpen";

    static MapChest& Build(GameObject& object);

    void Construct(game::Hex hex) { SetCubePosition(hex); }

    game::Hex Hex() const override { return CubePosition(); }
    void Collect() override;

private:
    void Awake() override;
    Task<> OpenChest();
    void DestroySelf();

    Inject<IMapChestsSettings> mapChestsSettings;
    Inject<MapChestOfferFinder> mapChestOfferFinder;
    Inject<LeftHudController> leftHudController;
    Inject<UIHierarchyProvider> uiHierarchyProvider;
    Ref<Animator> animator;
};

}  // namespace tanwick::game
