#include "game/progression/chests/chest_model.h"

#include <algorithm>
#include <climits>

#include "engine/core/json.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

ChestData ReadChests(const RemoteJson& json) {
    return json.Read<ChestData>(JsonReader::Lenient,
                                {"at least one pack", [](const ChestData& chests) { return !chests.packs.empty(); }});
}

}  // namespace

void ChestItem::Fields(JsonFields& f) {
    f("id", id)("amount", amount);
}

void ChestItems::Fields(JsonFields& f) {
    f("loot", loot);
}

void ChestData::Fields(JsonFields& f) {
    f("id", id)("packs", packs);
}

ChestModel::ChestModel() {
    const auto& config = ZandorWrapper::ConfigManager().GetConfig();
    commonChests = ReadChests(config.jsonCommonChest);
    epicChests = ReadChests(config.jsonEpicChest);
    ConvertChestId(commonChests);
    ConvertChestId(epicChests);
}

const ChestItems& ChestModel::GetCommonPack() {
    const int index = GetIndexChest(false);
    const int count = static_cast<int>(commonChests.packs.size());
    const int first = index >= count && count > kStarterPacks ? kStarterPacks : 0;
    return commonChests.packs[first + index % count % (count - first)];
}

const ChestItems& ChestModel::GetEpicPack() {
    return epicChests.packs[GetIndexChest(true) % epicChests.packs.size()];
}

int ChestModel::GetIndexChest(bool isEpic) {
    const int stored = isEpic ? PlayerPrefsService::IndexEpicChest() : PlayerPrefsService::IndexCommonChest();
    const int index = std::clamp(stored, 0, INT_MAX - 1);
    (isEpic ? PlayerPrefsService::SetIndexEpicChest : PlayerPrefsService::SetIndexCommonChest)(index + 1);
    return index;
}

void ChestModel::ConvertChestId(ChestData& chests) {
    for (ChestItems& pack : chests.packs) {
        for (ChestItem& entry : pack.loot) entry.id = IdToGuidConverter::GetGuid(entry.id);
    }
}

}  // namespace tanwick::game
