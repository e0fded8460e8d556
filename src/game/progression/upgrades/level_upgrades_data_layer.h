#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tanwick {
class JsonFields;
}

namespace tanwick::game {

class UserDataProvider;

struct LevelUpgradesData {
    std::optional<std::string> levelGuid;
    /// The upgrades' ids, in the order in which they were bought.
    std::vector<int> boughtItemsGuids;

    void Fields(JsonFields& f);
};

/// Keeps the "LevelUpgrades" record, which belongs to one level at a time.
class LevelUpgradesDataLayer {
public:
    explicit LevelUpgradesDataLayer(UserDataProvider& userDataProvider) : userDataProvider(userDataProvider) {}

    /// Leaves the preferences as they are.
    void Clear() { data = {}; }
    LevelUpgradesDataLayer& Load();
    const LevelUpgradesData& GetData() const { return data; }

    /// Both store the record.
    void SetBought(int id);
    void SetCurrentLevelGuid(std::string guid);
    void Serialize() const;

private:
    UserDataProvider& userDataProvider;
    LevelUpgradesData data;
};

}  // namespace tanwick::game
