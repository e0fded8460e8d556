/*
 * Translates between readable ids and GUIDs, and tells the kind of a GUID, by searching one
 * constant table. A reader calls `GetGuid` first and passes the result to `KindOf`, which knows
 * GUIDs only; a writer calls `GetId`. None of the three reports an error: unmatched text comes
 * back as it was, or with no kind, and the caller must judge it. The table never changes at run
 * time, so the functions share no mutable state and can be called in any order.
 */
#include "game/foundation/identity/id_to_guid_converter.h"

#include <algorithm>
#include <array>

#include "game/foundation/identity/constants.h"

namespace tanwick::game {

namespace {

using enum GuidKind;

// One id with its GUID and kind. The views own nothing, so they must point at text that lasts for
// the whole program, as literals and the constants do.
struct Entry {
    std::string_view id;
    std::string_view guid;
    GuidKind kind;
};

// Order matters where a GUID has two ids, as the currencies do, because the first match wins.
// `resource_coins` is read as the coin GUID, but that GUID is written back as `coins`, so an alias
// belongs below the id that should be written. An id must occur only once, whatever its kind,
// since `GetGuid` could never reach a second entry with the same id. As the table is `constexpr`,
// it is ready before any code runs, also for lookups made while other globals are being set up.
constexpr auto kTable = std::to_array<Entry>({
    {"coins", Constants::ResourceConstant::CoinGuid, Resource},
    {"resource_coins", Constants::ResourceConstant::CoinGuid, Resource},
    {"crystals", Constants::ResourceConstant::CrystalGuid, Resource},
    {"resource_crystals", Constants::ResourceConstant::CrystalGuid, Resource},
    {"star", Constants::ResourceConstant::StarGuid, Resource},
    {"resource_stars", Constants::ResourceConstant::StarGuid, Resource},

    {"armchair", "b4a35f418f5114144af2c4b194251a74", Resource},
    {"basket_of_wool", "f5c4ab7407844894297ce8c954f68c8f", Resource},
    {"biscuit", "6f85a05d27d638a41b84edc59e38880e", Resource},
    {"boards", "a6134e61f46e843ad93d892342c98d75", Resource},
    {"bread", "7fb4f69395b6e79408d390436a288c8c", Resource},
    {"car", "7d497e69ce1772f48a9f18bdda1a9473", Resource},
    {"chocolate", "de6915fdcbb7c4a428c570d78bf978ba", Resource},
    {"clay", "b072729222b0857438196b3bfedfbff1", Resource},
    {"clay_cube", "15d900ec479c0744792f9a8980381923", Resource},
    {"clay_pot", "c89e27bc2b6025a49be9011283ea3dfd", Resource},
    {"cocoa_bean", "38fcfcb3594f3e6448594a84093d0eb0", Resource},
    {"cocoa_small_tree", "84e91d526f7ca6745a0f330c80844011", Resource},
    {"dirty_emerald", "fdbb5234f5dc62346bf92d2ac28f62ed", Resource},
    {"dirty_gold", "4243c92d4cb5ea9468fcc1caa1345b28", Resource},
    {"dirty_iron", "1f9195cac6acb1347824a7de829568f1", Resource},
    {"dish", "b576b6faf7e96ab4aa18bdefd16e30cf", Resource},
    {"emerald", "7ac61b224d9da9e4eae3ea3750d8abea", Resource},
    {"emerald_ore", "1e6627c154cd2a242910018b502c6855", Resource},
    {"fabric", "547ffdd61c498b449ba08e7c090f01d5", Resource},
    {"fish", "c91aeac31d530674aa36d065ef8c2f24", Resource},
    {"fish_filet", "505b71970d4a97041a7953683a2a7941", Resource},
    {"flour", "736543166f6e645f3aa0e7583549beb7", Resource},
    {"gold", "011108526d0c125489b18c5163df59ff", Resource},
    {"gold_bullion", "92e79d1ac34a28346a802e0320b813fd", Resource},
    {"iron", "69377f9b7f3684bfcbcfd6d973e78836", Resource},
    {"iron_bullion", "d7a6020aba19d4e708de4fc32c46fe27", Resource},
    {"logs", "d0d9066ad32024f85ba8fc89140a758e", Resource},
    {"necklace", "2fe8fa97f6fc1254db5a05d8d245b8c9", Resource},
    {"oil_barrel", "553cd550759623740b4923bc48230fa4", Resource},
    {"rubber", "ddb0eb3692c196d47b83ff1bd513321d", Resource},
    {"sushi", "d9b6083a6a19bd742a4917f9b76e01e4", Resource},
    {"thread", "16aac004854f9864c9e0174be66bae1e", Resource},
    {"tire", "88c435a1be2129e479c1f3e2c6f815a1", Resource},
    {"tree", "b1a72ffafe01e48d086a51e2f96c2a7f", Resource},
    {"wheat", "5ec02c30fc36846aa96c9056ed25e189", Resource},

    {"car_factory", "5e5d441f4ef29db4687b7f4947d3bfd0", Building},
    {"chair_workshop", "41ddfff50532aee41a808d7563e7a35e", Building},
    {"city", "fa0454d3433874734aec8f9e38f9dec1", Building},
    {"clay_excavator", "9b6b10575fbb9b748ad1639ddede3b51", Building},
    {"clay_molding_factory", "9de21fc6b4226d64db80a4b6d74ca9fe", Building},
    {"clay_pot_house", "86b9baa5c1adade4880d55754b4a9800", Building},
    {"cocoa_factory", "49664f1b8ec70714d9ffbccdcc61eb60", Building},
    {"cocoa_trees", "b2a8cf71497a80843bc16a9ebbce782e", Building},
    {"confectionery", "273fc4707a6e3f9428001e25837f30c0", Building},
    {"emerald_conveyor", "d674c78a134bb834d9e03fb53d0fb69f", Building},
    {"emerald_grinder", "5b0db02d1c6807745a0fa12fbd19234f", Building},
    {"emerald_mine", "3de6ef894f6266d4595f7bb1916afd07", Building},
    {"fabric_building", "ccae3773e892e6a47b36b163cbdaeebf", Building},
    {"fish_factory", "3e7c8309fe849c548a31fdb4cf67169a", Building},
    {"flour_factory", "69c4c013015cf6c498f664b071869be4", Building},
    {"forest", "f42ce6106f3974e7691428518c5e0165", Building},
    {"gold_crusher", "64c6a1af858a85a4ea5fe413c24cbeb2", Building},
    {"gold_machine", "d7744cb3689b35b4eb0ac743abcf21c2", Building},
    {"gold_mine", "512e0bcc9af9cd14ab0c5b77d5e4f0d6", Building},
    {"ice_hole", "881587ec7147f6949a2cd787aef55c05", Building},
    {"iron_crusher", "a81eba307ed279b40bcaf308d32d9a84", Building},
    {"iron_machine", "4b8a44158a08e4f83a08e83035f9ff88", Building},
    {"iron_mine", "3056008fbe95c42f3b349adcb7f63ea6", Building},
    {"jewelry_shop", "8cbc609b9145df94bb1875c8b5f246f3", Building},
    {"mill", "0e5708605191240048768c78745323ae", Building},
    {"oil_rig", "a6401c54f9439484686c87ffc841e994", Building},
    {"quest", "6501bde4874c6480b83956ce93e52d34", Building},
    {"restaurant", "8c6d5eded4e6d764f9ccb50484ce7f50", Building},
    {"rocket", "e4b4d49b931dd4093aa109be7f47afd4", Building},
    {"rubber_factory", "b53a060b3363c9b46a629717c9f974a1", Building},
    {"sawmill", "b665c2554c17b464391d1c75ac0ecc29", Building},
    {"sheep_building", "47805b4bde5b4e94d9152562669a8d6a", Building},
    {"sorting_machine", "9bb9f7b157b28ad4bbd6f17872df9588", Building},
    {"sushi_house", "362e66eb06ef2f94ea3cde2eafc50970", Building},
    {"thread_building", "8c06f960bbe548148910fab5f6725ac2", Building},
    {"tire_machine", "e0011f2292fd1f149afdad9cfd0ae015", Building},
    {"warehouse", "deb450d2ff832408b880aeef689090e9", Building},
    {"wheat_field", "8f0b2a4b7900a42eb8db0747964d3c45", Building},
    {"wood_plant", "42c79fb8b09b63842a2682f44d6880d9", Building},

    {"item_academic_cap", "c63667650e2d14ae9ab4f1fc22195713", InventoryItem},
    {"item_backpack", "fa7d8d0f3d3b522409de6a06273ec9ca", InventoryItem},
    {"item_chefs_knife", "6e63edee688966c48b3917cb718f1eb4", InventoryItem},
    {"item_chisel", "7e0cf5cd6c2ea054aad11ac6fddd8028", InventoryItem},
    {"item_coins_clock", "27937ba2bfce6ee49a24426a3a2abe8a", InventoryItem},
    {"item_confectionery_package", "b6594e30b85bfb14b8c2e4ed1e725ec3", InventoryItem},
    {"item_corolla", "c8e84e07d611f174a8307cbda70b1221", InventoryItem},
    {"item_fishing_rod", "fbd0c17904a69ed4a92d00a6ef4e0f25", InventoryItem},
    {"item_gas_tank", "6a68bb3047c5df84e80ab199d6e36d6b", InventoryItem},
    {"item_golden_hammer", "acf05bc7f121e5a4aa3aa4ee5fc4ba6d", InventoryItem},
    {"item_investor_bag", "7588bdd409d9a4a0386b1f3cc2c4a6c4", InventoryItem},
    {"item_investor_tool", "4fb446fec4b3b4c8f97068db4fea1df2", InventoryItem},
    {"item_iron_hammer", "3507c4c00cfe8604385c08259de7a3cf", InventoryItem},
    {"item_money_box", "be8723e404668134ead67787cb57bf37", InventoryItem},
    {"item_monocular", "69250ecd6fd34e84da74be324ffa74ea", InventoryItem},
    {"item_necklace_box", "88c5ff489d63adb4aa6f4e1f28975bdc", InventoryItem},
    {"item_potters_wheel", "298c177a2b717344ca74ea05cdd1ce45", InventoryItem},
    {"item_racing_gloves", "423cc13e176b2794a948bb0d0ddf222d", InventoryItem},
    {"item_remote_controller", "e0ffe00e91adc432ebc06ff18eec9a74", InventoryItem},
    {"item_saw", "cb5add5e872fd4b86bb763eecb23ea47", InventoryItem},
    {"item_sheep", "1ef1c7ecf915b2b478b4aa59e5cde477", InventoryItem},
    {"item_sickle", "b880dcab007973647a246d33916a16e3", InventoryItem},
    {"item_stars_clock", "e218a90d6ad5d704f887147fe83f9c8f", InventoryItem},
    {"item_tv", "3ee41179365c14f7797fc6992a7b956c", InventoryItem},
});

// Scans from the top and compares one column, chosen by a pointer to member that serves as the
// projection. Searching the `id` column for `forest` stops at an entry of kind `Building`, while
// searching the `guid` column for it finds nothing. The pointer returned leads into `kTable` and
// so stays valid; null means no match. A call may walk the whole table, so a caller with many
// lookups does better to keep the result.
const Entry* Find(std::string_view Entry::* column, std::string_view text) {
    const auto found = std::ranges::find(kTable, text, column);
    return found == kTable.end() ? nullptr : &*found;
}

}  // namespace

// A GUID passes through because it is no id, so converting twice does no harm. A misspelt id such
// as `forrest` passes through too, and is noticed only when the result is looked up. The result is
// a copy, so it may outlive `jsonId`.
std::string IdToGuidConverter::GetGuid(std::string_view jsonId) {
    const Entry* entry = Find(&Entry::id, jsonId);
    return std::string(entry ? entry->guid : jsonId);
}

// For a listed GUID, `GetGuid` turns the answer back into the same GUID, so writing and reading
// again loses nothing except which alias a file had used.
std::string IdToGuidConverter::GetId(std::string_view guid) {
    const Entry* entry = Find(&Entry::guid, guid);
    return std::string(entry ? entry->id : guid);
}

// Expects a GUID: `coins` has no kind here, while the GUID that `GetGuid` makes of it is a
// `Resource`. Empty text has no kind either, so a caller that allows an empty field must test for
// that first.
std::optional<GuidKind> IdToGuidConverter::KindOf(std::string_view guid) {
    const Entry* entry = Find(&Entry::guid, guid);
    return entry ? std::optional(entry->kind) : std::nullopt;
}

}  // namespace tanwick::game
