/*
 * Makes the files of the levels after the first from their outlines and carries the first level
 * over from the tables as they stand. `ShareRows` splits fixed totals of goals, upgrades and
 * sweeps into a quota for each level; `AddLevel` then settles a level, forecasts it, prices its
 * sectors and lists its goals and upgrades. Levels must be made in the order of the chain, as
 * `dealer` and `itemsAsked` pass from one to the next. The texts gather in `files` by path, and
 * `WriteCampaign` puts them on disk.
 */
#include "content/levels/campaign.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "content/levels/prices.h"
#include "content/levels/rewards.h"
#include "content/levels/rows.h"
#include "content/levels/settle.h"
#include "engine/core/json.h"
#include "engine/core/json_math.h"
#include "engine/core/resources.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/levels/level_chain.h"
#include "game/map/level_file/map_data_layer.h"

namespace tanwick::content {
namespace {

using namespace game;
using Object = JsonValue::Object;

constexpr const char* kFirstLevel = "Level 1";
constexpr const char* kLevelsFile = "settings/Levels.json";
constexpr const char* kSectorsFile = "remote/levelSectorInfoJson.json";
constexpr const char* kGoalsFile = "remote/levelGoalsJson.json";
constexpr const char* kUpgradesFile = "remote/levelUpgradesJson.json";

// The sizes of the tables, the first level included.
constexpr int kGoals = 1619;
constexpr int kSweeps = 54;
constexpr int kUpgrades = 1269;
// The four counts add up to 1619, the same as `kGoals`, so a change to one of them calls for a
// change to the other.
const std::map<std::string, int> kRewards{{"coins", 1034}, {"crystals", 202}, {"star", 195}, {"", 188}};
/// Outside the chain, with upgrades but no map. They get the second level's.
constexpr const char* kSpareLevels[] = {"Level 17", "Level 40"};

constexpr int kTilesPaidAtStart = 8;

/// Shares a total among the levels by their sectors, but for those that name their own share.
template <class Own>
std::vector<int> Share(int total, const std::vector<Outline>& outlines, Own own) {
    // Levels with a share of their own take it off the total first and add no sectors. An own
    // share of 0 means that the level names none.
    int sectors = 0;
    for (const Outline& outline : outlines) {
        total -= own(outline);
        if (own(outline) == 0) sectors += outline.sectors;
    }
    std::vector<int> shares;
    for (const Outline& outline : outlines) {
        if (own(outline) > 0) {
            shares.push_back(own(outline));
            continue;
        }
        // Rounds to the nearest and takes each share off what is left, so that the shares add up
        // to the total exactly. A total of 10 over three levels of one sector gives 23 / 6 = 3,
        // then 16 / 4 = 4, then 7 / 2 = 3.
        shares.push_back((2 * total * outline.sectors + sectors) / (2 * sectors));
        total -= shares.back();
        sectors -= outline.sectors;
    }
    return shares;
}

JsonValue FirstLevelOf(const char* table) {
    return Object{{kFirstLevel, *Resources::ReadJson<JsonValue>(table).Find(kFirstLevel)}};
}

/// An object or a list with one member on each line, down to `depth`.
std::string Lines(const JsonValue& value, int depth, const std::string& indent = "") {
    const auto* members = value.If<Object>();
    const auto* items = value.If<JsonValue::Array>();
    // At a depth of 2, `{"a": [1, 2]}` gets a line for "a" and one for each number; at 1 the list
    // stays on the line of "a".
    if (depth == 0 || (!members && !items)) return value.Text();
    const std::string inner = indent + "  ";
    std::string text;
    const auto add = [&](const std::string& label, const JsonValue& part) {
        text += (text.empty() ? "\n" : ",\n") + inner + label + Lines(part, depth - 1, inner);
    };
    if (members)
        for (const auto& member : *members) add(JsonValue(member.key).Text() + ": ", member.value);
    if (items)
        for (const JsonValue& item : *items) add("", item);
    return (members ? "{" : "[") + text + '\n' + indent + (members ? "}" : "]");
}

class Campaign {
public:
    std::map<std::string, std::string> Make() {
        const std::vector<GoalQuota> quotas = ShareRows();
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            try {
                // The outlines leave out the first level, which is place 0 in the chain, so
                // outline 0 is place 1.
                AddLevel(outlines[i], quotas[i], static_cast<int>(i) + 1);
            } catch (const std::exception& error) {
                throw std::runtime_error(outlines[i].name + ": " + error.what());
            }
        }
        // Has to wait for the loop, which puts the second level's upgrades into the table.
        for (const char* spare : kSpareLevels) upgrades.Set(spare, *upgrades.Find(outlines.front().name));
        files[kLevelsFile] = Lines(levels, 3) + '\n';
        files[kSectorsFile] = Lines(sectors, 2) + '\n';
        files[kGoalsFile] = Lines(goals, 3) + '\n';
        files[kUpgradesFile] = Lines(upgrades, 2) + '\n';
        return files;
    }

private:
    std::vector<GoalQuota> ShareRows() const {
        const auto firstSweeps = std::ranges::count_if(firstGoals, &GoalInfo::targetValueM);
        const auto firstUpgrades = std::ssize(*upgrades.Find(kFirstLevel)->If<JsonValue::Array>());
        const int setsLeft = static_cast<int>(kUpgrades - firstUpgrades) / kUpgradesInSet;
        // The spare levels get copies of the first outline's upgrades, so their sets come off the
        // total before the rest is shared. With 30 upgrades in sets of 3, two spare levels would
        // take 2 * 30 / 3 = 20 sets.
        const int spareSets = static_cast<int>(std::size(kSpareLevels)) * outlines.front().upgrades / kUpgradesInSet;

        const auto counts =
            Share(kGoals - static_cast<int>(firstGoals.size()), outlines, [](auto& o) { return o.goals; });
        const auto sets = Share(setsLeft - spareSets, outlines, [](auto& o) { return o.upgrades / kUpgradesInSet; });
        // A level's only sweep would ask for level 2; the second level has one for each of the two.
        const auto sweeps = Share(kSweeps - static_cast<int>(firstSweeps), outlines,
                                  [&](auto& o) { return &o == &outlines[0] ? 2 : 0; });
        std::vector<GoalQuota> quotas;
        quotas.reserve(outlines.size());
        for (std::size_t i = 0; i < outlines.size(); ++i)
            quotas.push_back({counts[i], sets[i] * kUpgradesInSet, sweeps[i]});
        return quotas;
    }

    RewardDealer MakeDealer() const {
        std::map<std::string, int> stock = kRewards;
        for (const GoalInfo& goal : firstGoals) {
            // The comparison counts as 1 or 0, so a goal of the first level takes one from the
            // stock of its own currency and leaves the others.
            for (auto& [currency, count] : stock)
                count -= IdToGuidConverter::GetGuid(currency) == goal.reward.ResourceGuid();
        }
        int reserved = 0;
        for (const Outline& outline : outlines) reserved += static_cast<int>(outline.coinRewards.size());
        return {stock, reserved};
    }

    void AddLevel(const Outline& outline, GoalQuota quota, int place) {
        // `at` throws when the chain is shorter than the outlines, and the check of the name keeps
        // the two in step, so `chain.data[place]` below is the entry of this very level.
        if (chain.data.at(place).levelName != outline.name) throw std::runtime_error("it is not next in the chain");
        const auto firstChests =
            std::ranges::count_if(firstGoals, [](const GoalInfo& goal) { return goal.reward.isChest; });
        // Read before `Deal` runs for this level, so its own chests are not in the count.
        const Collection collection(static_cast<int>(firstChests) + dealer.ChestsDealt(), place);
        const Continent continent = Settle(outline);
        const Forecast forecast{continent, collection};
        const std::vector<SectorInfo> prices = PriceSectors(outline, forecast);
        std::vector<Goal> itsGoals = ListGoals(outline, forecast, quota, itemsAsked);
        dealer.Deal(itsGoals, outline, forecast);

        // Names both the palette file and the level's `sectors` setting, which must agree.
        const std::string palette = "Sectors/" + outline.name;
        files[MapDataLayer::Path(outline.name) + ".json"] = Lines(MapFile(outline, forecast), 2) + '\n';
        files["settings/" + palette + ".json"] = Lines(PaletteFile(outline), 2) + '\n';
        sectors.Set(outline.name, SectorRows(prices));
        goals.Set(outline.name, GoalRows(itsGoals));
        upgrades.Set(outline.name, UpgradeRows(ListUpgrades(outline, forecast, prices, quota.upgrades)));

        const Hex city = continent.firstSale.to;
        // The price in the first sector after eight rises, each cut to a whole number. A base of
        // 10 and a rise of 2.5 give 10 + 2 * 8 = 26, and the money at the start is 26 * 8 = 208
        // before rounding.
        const int tilePrice =
            prices[0].tileBasePrice + static_cast<int>(prices[0].tilePriceIncrease) * kTilesPaidAtStart;
        levels.Find("levels")->Append(Object{{"asset", outline.name},
                                             {"guid", chain.data[place].levelGuid},
                                             {"moneyOnStart", Rounded(tilePrice * kTilesPaidAtStart)},
                                             {"cameraHexPosition", JsonValue::Array{city.q, city.r}},
                                             {"mapCoinAwardK", kMapCoinAward},
                                             {"sectors", palette}});
    }

    static JsonValue FirstLevelSettings() {
        auto settings = Resources::ReadJson<JsonValue>(kLevelsFile);
        // A copy, as `Set` then replaces the list that it came from. The other settings in the
        // file stay.
        const JsonValue first = settings.Find("levels")->If<JsonValue::Array>()->front();
        settings.Set("levels", JsonValue::Array(1, first));
        return settings;
    }

    // The members are made in the order they stand in, and it matters: `firstGoals` reads `goals`,
    // and `MakeDealer` reads `firstGoals` and `outlines`.
    const std::vector<Outline> outlines = ReadOutlines();
    const LevelChain chain = Resources::ReadJson<LevelChain>("remote/levelChain.json");
    JsonValue levels = FirstLevelSettings();
    JsonValue sectors = FirstLevelOf(kSectorsFile);
    JsonValue goals = FirstLevelOf(kGoalsFile);
    JsonValue upgrades = FirstLevelOf(kUpgradesFile);
    const std::vector<GoalInfo> firstGoals = Json::FromValue<LevelGoalInfo>(*goals.Find(kFirstLevel)).goalInfos;
    RewardDealer dealer = MakeDealer();
    ItemsAsked itemsAsked{{"item_saw", 2}};
    std::map<std::string, std::string> files;
};

}  // namespace

std::map<std::string, std::string> MakeCampaign() {
    return Campaign().Make();
}

void WriteCampaign() {
    // The whole campaign is made before the first file is opened, so a level that cannot be made
    // leaves the assets as they were.
    for (const auto& [path, text] : MakeCampaign()) {
        const std::filesystem::path file = Resources::FileOf(path);
        std::filesystem::create_directories(file.parent_path());
        if (!(std::ofstream(file) << text << std::flush)) throw AssetError(path, "cannot be written");
    }
}

}  // namespace tanwick::content
