#pragma once

#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace tanwick::game {

class ResourcesSettings;
class ResourceStorage;
class UserResourceStorage;

/// A storage is shared by its building, the building's link endpoint, views, and units on their way to it.
using StoragePtr = std::shared_ptr<ResourceStorage>;
using StorageList = std::vector<StoragePtr>;

/// Counts one resource. Units on their way here are reserved in the queue, so that
/// two senders cannot both take the last free place.
class ResourceStorage {
public:
    class Factory;

    static constexpr int kNoLimit = -1;

    ResourceStorage(std::string resource, const ResourcesSettings& settings);

    /// The GUID.
    const std::string& Resource() const { return resource; }
    int Count() const { return infinite ? INT_MAX : count; }
    bool Empty() const { return Count() <= 0; }

    /// Neither looks at the limit, and both raise the event also on an infinite storage.
    void Add(int amount);
    void Remove(int amount);
    /// Adds or removes the difference, if there is one.
    void Set(int amount);

    int Queue() const { return queue; }
    void SetQueue(int value) { queue = value; }
    void Enqueue(int amount) { queue += amount; }
    void Dequeue(int amount);

    int Limit() const { return limit; }
    void SetLimit(int value) { limit = value; }
    bool IsLimited() const { return limit != kNoLimit; }
    /// True when the count is exactly the limit, and then it raises `OnStorageFull` each time it is asked.
    bool IsFull() const;
    /// These two count the queue as well.
    bool LimitReached() const { return IsLimited() && AmountLeftToReachLimit() <= 0; }
    int AmountLeftToReachLimit() const;

    bool Infinite() const { return infinite; }
    void SetInfinite(bool value) { infinite = value; }
    /// Whether it counts as stock on the map.
    bool IsPublic() const { return isPublic; }
    void SetIsPublic(bool value) { isPublic = value; }
    /// Whether every change is logged.
    bool DebugChanges() const { return debugChanges; }
    void SetDebugChanges(bool value) { debugChanges = value; }

    Event<ResourceStorage&, int> AddedOrRemoved;  ///< Carries the signed change.
    Event<> OnStorageFull;

private:
    void LogChange(std::string_view verb, int result) const;

    std::string resource;
    std::string title;
    int count = 0;
    int queue = 0;
    int limit = 0;
    bool infinite = false;
    bool isPublic = false;
    bool debugChanges = false;
};

/// Makes storages. Once the wallet exists, asking for coins or crystals gives the wallet's own storage as it is.
class ResourceStorage::Factory {
public:
    Factory(const ResourcesSettings& settings, const UserResourceStorage& wallet)
        : settings(settings), wallet(wallet) {}

    StoragePtr Create(std::string_view resource, bool infinite, int limit, bool isPublic) const;

private:
    const ResourcesSettings& settings;
    const UserResourceStorage& wallet;
};

/// The first storage of that resource, or null.
ResourceStorage* FindStorage(const StorageList& storages, std::string_view resource);
/// Throws when there is none.
ResourceStorage& RequireStorage(const StorageList& storages, std::string_view resource);

}  // namespace tanwick::game
