/*
 * Runs production as one endless coroutine that polls its conditions, so storages and bonuses need
 * not notify it of changes. Start launches it and Stop cancels it.
 */
#include "game/economy/production/resource_generator.h"

#include <algorithm>
#include <utility>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "game/progression/inventory/inventory_item.h"

namespace tanwick::game {

ResourceGenerator::ResourceGenerator(StoragePtr out, float interval, std::vector<Input> inData, int exchangeOutAmount,
                                     const InventoryItem& backPackItem)
    : backPackItem(backPackItem),
      inData(std::move(inData)),
      out(std::move(out)),
      baseInterval(interval),
      exchangeOutAmount(exchangeOutAmount) {}

float ResourceGenerator::CalculateInterval(float baseInterval, float intervalSpeedBonus, float speedMultiplier) {
    // The bonus shortens the cycle and the multiplier divides it: 10 seconds with a bonus of 20
    // and a multiplier of 2 become 0.8 * 10 / 2 = 4.
    return (intervalSpeedBonus * -0.01f + 1) * baseInterval / speedMultiplier;
}

float ResourceGenerator::CalculateInterval() const {
    const float backpack = static_cast<float>(backPackItem.CurrentBonus()) * 0.01f;
    // The backpack adds to the multiplier, so 50 percent on top of a boost of 2 gives 2.5, not 3.
    return CalculateInterval(baseInterval, static_cast<float>(intervalSpeedBonus), speedMultiplier + backpack);
}

void ResourceGenerator::Start() {
    if (routine.IsRunning()) {
        Log::Error("Generator for {} already started!", out->Resource());
        return;
    }
    routine = Produce();
}

bool ResourceGenerator::CanExchange() const {
    const auto inStock = [](const Input& input) { return input.storage->Count() >= input.count; };
    // An interval of 0 or less means no production at all, not instant cycles.
    return baseInterval > 0 && std::ranges::all_of(inData, inStock) && !out->IsFull();
}

Task<> ResourceGenerator::Produce() {
    while (true) {
        co_await WaitUntil([this] { return CanExchange(); });
        generationStarted = true;
        startGenerationTime = Time::Now();

        co_await WaitUntil([this] { return Time::Now() >= startGenerationTime + CalculateInterval(); });
        // Inputs stay in their storages until the interval has passed, which is why a cancelled
        // cycle costs nothing.
        for (const Input& input : inData) input.storage->Remove(input.count);
        out->Add(exchangeOutAmount);
        generationStarted = false;
        Generated.Raise();
    }
}

}  // namespace tanwick::game
