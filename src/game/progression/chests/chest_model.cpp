/*
 * Reads the common and the epic pack lists from the configuration at construction, then deals
 * packs from them in order. Each getter takes the saved position of its own list from
 * `GetIndexChest`, which moves it on in the same call, and turns it into a pack. A call therefore
 * uses up a pack and is no way to peek at the next one.
 */
#include "game/progression/chests/chest_model.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/foundation/identity/id_to_guid_converter.h"
#include "game/foundation/prefs/player_prefs_service.h"
#include "game/sdk/zandor_wrapper.h"

namespace tanwick::game {
namespace {

void ConvertChestId(ChestData& chests) {
    for (ChestItems& pack : chests.packs) {
        for (ChestItem& entry : pack.loot) entry.id = IdToGuidConverter::GetGuid(entry.id);
    }
}

ChestData Load(const RemoteJson& key) {
    // The check asks for at least one pack, since both getters divide by the number of packs.
    auto chests =
        key.Read<ChestData>(JsonReader::Lenient, {"a pack", [](const ChestData& data) { return !data.packs.empty(); }});
    ConvertChestId(chests);
    return chests;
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

ChestModel::ChestModel()
    : commonChests(Load(ZandorWrapper::ConfigManager().GetConfig().jsonCommonChest)),
      epicChests(Load(ZandorWrapper::ConfigManager().GetConfig().jsonEpicChest)) {}

const ChestItems& ChestModel::GetCommonPack() {
    const int position = GetIndexChest(false);
    const auto count = static_cast<int>(commonChests.packs.size());
    // With 20 packs, positions 0 to 19 deal the whole list; position 20 then gives 13 + 0 % 7 =
    // 13, and position 26 gives 13 + 6 % 7 = 19. A list of 13 packs or fewer has none after the
    // starters and repeats whole, which also keeps the divisor below above zero.
    if (position < count || count <= kStarterPacks) return commonChests.packs[position % count];
    return commonChests.packs[kStarterPacks + position % count % (count - kStarterPacks)];
}

const ChestItems& ChestModel::GetEpicPack() {
    return epicChests.packs[GetIndexChest(true) % epicChests.packs.size()];
}

int ChestModel::GetIndexChest(bool isEpic) {
    // A negative saved value counts as 0, as its remainder could otherwise index before the list.
    const int position =
        std::max(isEpic ? PlayerPrefsService::IndexEpicChest() : PlayerPrefsService::IndexCommonChest(), 0);
    (isEpic ? PlayerPrefsService::SetIndexEpicChest
            : PlayerPrefsService::SetIndexCommonChest)(SaturatingAdd(position, 1));
    return position;
}

}  // namespace tanwick::game
