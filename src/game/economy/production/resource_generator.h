#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "game/economy/storage/resource_storage.h"

namespace tanwick::game {

class InventoryItem;

/// The production of a mine or a factory.
class IResourceGenerator {
public:
    /// What one cycle consumes of one storage.
    struct Input {
        StoragePtr storage;
        int count = 1;
    };

    virtual ~IResourceGenerator() = default;

    virtual const std::vector<Input>& InData() const = 0;
    bool RequiredInResource() const { return !InData().empty(); }
    virtual const StoragePtr& Out() const = 0;
    virtual int ExchangeOutAmount() const = 0;
    virtual void SetExchangeOutAmount(int amount) = 0;

    /// Seconds for one cycle at the building's level, before any bonus.
    virtual float BaseInterval() const = 0;
    virtual void UpdateInterval(float interval) = 0;
    /// The percentage by which level upgrades shorten the cycle.
    virtual int IntervalSpeedBonus() const = 0;
    virtual void SetIntervalSpeedBonus(int percent) = 0;
    /// The speed boost's.
    virtual float SpeedMultiplier() const = 0;
    virtual void SetSpeedMultiplier(float multiplier) = 0;
    virtual float CalculateInterval() const = 0;

    /// Whether a cycle is running, and the game time at which it began.
    virtual bool GenerationStarted() const = 0;
    virtual double StartGenerationTime() const = 0;

    virtual void Start() = 0;
    /// A running cycle is lost: it takes no inputs and gives no output.
    virtual void Stop() = 0;

    Event<> Generated;
};

/// Repeats one cycle: waits until it may produce, waits the interval, takes the inputs, adds the output.
/// A change of speed applies at once to the whole of the running interval.
class ResourceGenerator final : public IResourceGenerator, public Owner {
public:
    ResourceGenerator(StoragePtr out, float interval, std::vector<Input> inData, int exchangeOutAmount,
                      const InventoryItem& backPackItem);

    /// For screens that show an interval. `speedMultiplier` includes the backpack's bonus.
    static float CalculateInterval(float baseInterval, float intervalSpeedBonus, float speedMultiplier);

    const std::vector<Input>& InData() const override { return inData; }
    const StoragePtr& Out() const override { return out; }
    int ExchangeOutAmount() const override { return exchangeOutAmount; }
    void SetExchangeOutAmount(int amount) override { exchangeOutAmount = amount; }

    float BaseInterval() const override { return baseInterval; }
    void UpdateInterval(float interval) override { baseInterval = interval; }
    int IntervalSpeedBonus() const override { return intervalSpeedBonus; }
    void SetIntervalSpeedBonus(int percent) override { intervalSpeedBonus = percent; }
    float SpeedMultiplier() const override { return speedMultiplier; }
    void SetSpeedMultiplier(float multiplier) override { speedMultiplier = multiplier; }
    float CalculateInterval() const override;

    bool GenerationStarted() const override { return generationStarted; }
    double StartGenerationTime() const override { return startGenerationTime; }

    void Start() override;
    void Stop() override { routine.Cancel(); }

    /// Whether a cycle may begin.
    bool CanExchange() const;

private:
    Task<> Produce();

    const InventoryItem& backPackItem;
    std::vector<Input> inData;
    StoragePtr out;
    float baseInterval;
    int intervalSpeedBonus = 0;
    float speedMultiplier = 1;
    int exchangeOutAmount;
    double startGenerationTime = 0;
    bool generationStarted = false;
    Task<> routine;
};

}  // namespace tanwick::game
