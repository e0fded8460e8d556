#pragma once

#include "engine/core/event.h"
#include "engine/inject/hooks.h"
#include "game/foundation/identity/price_award.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick {
struct ParticleEffect;
}

namespace tanwick::game {

/// The burst in which something is picked up from the map.
ParticleEffect PickUpSparks();

/// A coin that lies on a tile until it is touched.
class IMapCoin : public virtual IHexLayoutable {
public:
    using Factory = tanwick::Factory<IMapCoin&, game::Hex>;

    virtual game::Hex Hex() const = 0;
    virtual void Collect() = 0;
    virtual const PriceAward& Award() const = 0;
    virtual void SetAward(PriceAward value) = 0;
};

/// Grows in, spins while it waits, and leaps away in sparks when it is collected.
class MapCoin final : public HexLayoutable, public IMapCoin {
public:
    static MapCoin& Build(GameObject& object);

    void Construct(game::Hex hex) { SetCubePosition(hex); }

    game::Hex Hex() const override { return CubePosition(); }
    void Collect() override { OnCollect.Raise(); }
    const PriceAward& Award() const override { return award; }
    void SetAward(PriceAward value) override { award = std::move(value); }
    void DestroySelf();

    Event<> OnCollect;

private:
    void Awake() override;
    Task<> PlayPickUp(Transform& look);

    PriceAward award;
};

}  // namespace tanwick::game
