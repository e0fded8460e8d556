/*
 * Keeps the count of one resource and announces its changes. `Set` works through `Add` and
 * `Remove`, which clamp at the range of `int` and raise the event after the count is stored. The
 * queue is separate: it reduces the free room but never the count. The factory gives out the
 * wallet's storages where they match and makes new ones otherwise.
 */
#include "game/economy/storage/resource_storage.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/economy/storage/user_resource_storage.h"
#include "game/foundation/settings/resources_settings.h"

namespace tanwick::game {

// The title is looked up through the member because the parameter has already been moved from, so
// `resource` must stay declared before `title`.
ResourceStorage::ResourceStorage(std::string resource, const ResourcesSettings& settings)
    : resource(std::move(resource)), title(settings.GetByGuid(this->resource).title) {}

void ResourceStorage::Add(int amount) {
    const int result = SaturatingAdd(count, amount);
    LogChange("Add", result);
    if (!infinite) count = result;
    AddedOrRemoved.Raise(*this, amount);
}

void ResourceStorage::Remove(int amount) {
    const int result = SaturatingSubtract(count, amount);
    LogChange("Remove", result);
    if (!infinite) {
        count = result;
        // A negative count is logged but kept, not raised to zero.
        if (count < 0) Log::Error("Quantity {} is below zero!", count);
    }
    // Negates by saturating subtraction because a plain minus overflows for the lowest `int`.
    AddedOrRemoved.Raise(*this, SaturatingSubtract(0, amount));
}

void ResourceStorage::Set(int amount) {
    if (amount == count) return;
    if (debugChanges) Log::Info("Set {} [{}]", title, amount);
    if (amount > count) {
        // With a count of 4, setting 10 adds 6 and handlers receive 6; setting 1 removes 3 and
        // they receive -3.
        Add(SaturatingSubtract(amount, count));
    } else {
        Remove(SaturatingSubtract(count, amount));
    }
}

void ResourceStorage::Dequeue(int amount) {
    queue -= amount;
    if (queue < 0) Log::Error("Queue {} is below zero!", queue);
}

bool ResourceStorage::IsFull() const {
    if (!IsLimited() || Count() != limit) return false;
    OnStorageFull.Raise();
    return true;
}

int ResourceStorage::AmountLeftToReachLimit() const {
    // With limit 10, count 7 and 2 queued, 1 place is left. The sum is done in 64 bits because an
    // infinite storage counts as `INT_MAX`. Without a limit the answer is 0, so ask `IsLimited`
    // first.
    return IsLimited() ? Saturate(std::int64_t{limit} - Count() - queue) : 0;
}

void ResourceStorage::LogChange(std::string_view verb, int result) const {
    if (debugChanges) Log::Info("{} {} [{}]", verb, title, infinite ? "∞" : std::to_string(result));
}

StoragePtr ResourceStorage::Factory::Create(std::string_view resource, bool infinite, int limit, bool isPublic) const {
    // A wallet storage is returned unchanged, and the other arguments are ignored. Stars are not
    // checked here, so asking for them makes a separate storage.
    for (const StoragePtr& shared : {wallet.Money(), wallet.Keys()}) {
        if (shared && shared->Resource() == resource) return shared;
    }
    auto storage = std::make_shared<ResourceStorage>(std::string(resource), settings);
    storage->SetLimit(limit);
    storage->SetInfinite(infinite);
    storage->SetIsPublic(isPublic);
    return storage;
}

ResourceStorage* FindStorage(const StorageList& storages, std::string_view resource) {
    const auto found = std::ranges::find(storages, resource, &ResourceStorage::Resource);
    return found == storages.end() ? nullptr : found->get();
}

ResourceStorage& RequireStorage(const StorageList& storages, std::string_view resource) {
    if (ResourceStorage* storage = FindStorage(storages, resource)) return *storage;
    throw std::out_of_range(fmt::format("The building has no storage for the resource {}", resource));
}

}  // namespace tanwick::game
