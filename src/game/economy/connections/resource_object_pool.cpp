/*
 * Flies goods from source to target and books them in on arrival. Initialize makes one pool for
 * each resource type; a unit taken from it is switched on, gets its route from Launch, moves in
 * Update and hands itself back in Land. Position and scale follow from the time since launch, not
 * from the previous frame, so the frame rate does not change the speed.
 */
#include "game/economy/connections/resource_object_pool.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/numbers.h"
#include "engine/core/time.h"
#include "engine/render/models/model_view.h"
#include "engine/scene/game_object.h"
#include "game/economy/connections/connectable.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/resources_settings.h"

namespace tanwick::game {
namespace {

/// Larger than life, so that a good is recognised from afar.
constexpr float kScale = 1.25f;
/// A unit grows over this distance from its source and shrinks over it to its target, and so never pierces a roof.
constexpr float kGrowthDistance = 0.7f;

}  // namespace

FlyingResource& FlyingResource::Build(GameObject& object, std::string_view modelName, Pool& pool) {
    object.SetName(std::string(modelName));
    AddModel(object, modelName);
    return object.AddComponent<FlyingResource>(pool);
}

void FlyingResource::Launch(Flight newFlight) {
    flight = std::move(newFlight);
    launchTime = Time::Now();
    transform().SetPosition(flight.start);
    // A reused unit still has the place and size of its last flight, so both are reset before the
    // first Update.
    transform().SetLocalScale(0.f);
}

void FlyingResource::Update() {
    const float flown = static_cast<float>(Time::Now() - launchTime) * flight.speed;
    const float length = glm::distance(flight.start, flight.end);
    if (flown < length) {
        transform().SetPosition(Lerp(flight.start, flight.end, flown / length));
        // With 0.35 flown of a length of 2, the scale is 1.25 * 0.5 = 0.625. A flight shorter than
        // 1.4 never reaches full size.
        transform().SetLocalScale(kScale * Clamp01(std::min(flown, length - flown) / kGrowthDistance));
    } else {
        // A flight of zero length also ends here, on its first Update.
        Land();
    }
}

void FlyingResource::Land() {
    const StoragePtr storage = std::move(flight.storage);
    // The place held in the queue is given up before the unit is added as stock, so that it is not
    // counted twice.
    storage->Dequeue(1);
    storage->Add(1);
    flight.target->OnResourceReceived();
    flight.target->OnResourceReceived(storage->Resource());
    // Comes last, because from here on the pool may hand the unit out for another flight.
    pool.Release(*this);
}

void ResourceObjectPool::Initialize() {
    for (const ResourcesSettings::ResourceType& resource : resourcesSettings.resourceTypes) {
        // The pool is looked up when a unit is built, as it is not yet in the map when this lambda
        // is made. `resource` is captured by reference, so the list in the settings must stay in
        // place as long as the pools.
        const auto build = [this, &resource](GameObject& object) -> FlyingResource& {
            return FlyingResource::Build(object, resource.sceneTemplate, GetPoolForResource(resource.guid));
        };
        const auto create = [this, build]() -> FlyingResource& {
            return InstantiateInactive(build, *worldHierarchyProvider.resourceRoot);
        };
        resourcesPool.Set(resource.guid,
                          FlyingResource::Pool({
                              .create = create,
                              .onGet = [](FlyingResource& unit) { unit.gameObject().SetActive(true); },
                              .onRelease = [](FlyingResource& unit) { unit.gameObject().SetActive(false); },
                          }));
    }
}

}  // namespace tanwick::game
