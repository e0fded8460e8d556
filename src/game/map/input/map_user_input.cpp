/*
 * Turns the pointer's screen position into a map hex and keeps the latest one, the one of the
 * press and the one of the release. Each press resets the release hex and each release resets the
 * press hex, so the two are never both left over from different touches.
 */
#include "game/map/input/map_user_input.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/map/camera/drag_camera.h"
#include "game/map/hex/hex_layout.h"

namespace tanwick::game {

void MapUserInput::Initialize() {
    auto& input = Global<Input>();
    input.FingerUpdate.Subscribe(this, &MapUserInput::OnFingerUpdate);
    input.FingerDown.Subscribe(this, &MapUserInput::OnFingerDown);
    input.FingerUp.Subscribe(this, &MapUserInput::OnFingerUp);
}

void MapUserInput::Dispose() {
    auto& input = Global<Input>();
    input.FingerUpdate.Unsubscribe(this);
    input.FingerDown.Unsubscribe(this);
    input.FingerUp.Unsubscribe(this);
}

Hex MapUserInput::CalculateMouseHex() const {
    return CalculateFingerPosition(Global<Input>().PointerPosition());
}

Hex MapUserInput::CalculateFingerPosition(Vec2 screenPosition) const {
    // A ray that gives no point on the ground falls back to the world origin, so the caller gets a
    // hex in every case.
    const Vec3 ground = dragCamera->MainCamera().ScreenPointToRay(screenPosition).AtHeight().value_or(Vec3(0));
    return worldHierarchyProvider->hexLayout->Layout().PixelToHex(ground).HexRound();
}

void MapUserInput::OnFingerUpdate() {
    currentHex = CalculateMouseHex();
}

void MapUserInput::OnFingerDown() {
    upHex = {};
    downHex = CalculateMouseHex();
}

void MapUserInput::OnFingerUp() {
    upHex = CalculateMouseHex();
    downHex = {};
}

}  // namespace tanwick::game
