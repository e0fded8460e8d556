#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object_pool.h"
#include "engine/core/ordered_map.h"
#include "engine/inject/hooks.h"
#include "engine/scene/component.h"
#include "game/economy/storage/resource_storage.h"

namespace tanwick::game {

class IConnectable;
class ResourcesSettings;
class WorldHierarchyProvider;

/// One unit of a good in the air. It delivers itself on arrival and goes back to its pool.
class FlyingResource final : public Component {
public:
    using Pool = ObjectPool<FlyingResource>;

    struct Flight {
        Vec3 start{0};
        Vec3 end{0};
        /// In world units a second.
        float speed = 0;
        IConnectable* target = nullptr;
        /// Holds a place for the unit in its queue.
        StoragePtr storage;
    };

    static FlyingResource& Build(GameObject& object, std::string_view modelName, Pool& pool);

    explicit FlyingResource(Pool& pool) : pool(pool) {}

    void Launch(Flight newFlight);

private:
    void Update() override;
    void Land();

    Pool& pool;
    Flight flight;
    double launchTime = 0;
};

/// Keeps a pool of flying units for each resource.
class ResourceObjectPool final : public IInitializable, public IDisposable {
public:
    ResourceObjectPool(const ResourcesSettings& resourcesSettings, const WorldHierarchyProvider& worldHierarchyProvider)
        : resourcesSettings(resourcesSettings), worldHierarchyProvider(worldHierarchyProvider) {}

    void Initialize() override;
    void Dispose() override { resourcesPool.Clear(); }

    /// Throws for a resource that has none.
    FlyingResource::Pool& GetPoolForResource(std::string_view resourceGuid) { return resourcesPool.At(resourceGuid); }

private:
    const ResourcesSettings& resourcesSettings;
    const WorldHierarchyProvider& worldHierarchyProvider;
    OrderedMap<std::string, FlyingResource::Pool> resourcesPool;
};

}  // namespace tanwick::game
