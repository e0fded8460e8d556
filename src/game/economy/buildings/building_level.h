#pragma once

#include "engine/core/event.h"
#include "game/foundation/settings/buildings_settings.h"

namespace tanwick::game {

/// A building's level, counted from 1.
class IBuildingLevel {
public:
    virtual ~IBuildingLevel() = default;

    virtual int Level() const = 0;
    /// 0 for a building without levels.
    virtual int MaxLevel() const = 0;
    bool IsMaxLevelReached() const { return Level() >= MaxLevel(); }

    /// Neither looks at the top level; that is the caller's to do.
    void LevelUp() { LevelUpCustom(Level() + 1); }
    virtual void LevelUpCustom(int newLevel) = 0;

    /// These throw for a level that the building does not have.
    virtual const BuildingsSettings::LevelData& GetData(int level) const = 0;
    const BuildingsSettings::LevelData& GetCurrentData() const { return GetData(Level()); }
    const BuildingsSettings::LevelData& GetNextData() const { return GetData(Level() + 1); }

    Event<> OnLevelUp;  ///< Also when the level is set to what it was.
};

/// Counts through the levels of a settings record.
class BuildingLevel final : public IBuildingLevel {
public:
    explicit BuildingLevel(const BuildingsSettings::BuildingData& settings) : settings(settings) {}

    int Level() const override { return current; }
    int MaxLevel() const override { return static_cast<int>(settings.levels.size()); }
    const BuildingsSettings::LevelData& GetData(int level) const override { return settings.GetLevel(level); }

    void LevelUpCustom(int newLevel) override {
        current = newLevel;
        OnLevelUp.Raise();
    }

private:
    const BuildingsSettings::BuildingData& settings;
    int current = 1;
};

}  // namespace tanwick::game
