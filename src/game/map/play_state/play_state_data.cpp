/*
 * Lists, for each part of the saved play state, which JSON key belongs to which member.
 * PlayStateData names the top-level keys, and its lists are made of the smaller records, which in
 * turn hold hexes. The quoted names are the format of the save, so renaming one cuts off what
 * earlier saves hold under it.
 */
#include "game/map/play_state/play_state_data.h"

#include "engine/core/json.h"

namespace tanwick::game {

void HexData::Fields(JsonFields& f) {
    // Far beyond any map, and near enough that the third coordinate, and a step from there, are still integers.
    constexpr int kFarthest = 1 << 20;
    f("q", q)("r", r);
    const auto near = [](int coordinate) { return -kFarthest <= coordinate && coordinate <= kFarthest; };
    // Checked only after both coordinates are bound. The limits themselves pass: 1048576 is
    // accepted and 1048577 is not.
    f.Check(near(q) && near(r), "a hex on a map");
}

void PlayStateData::Connection::Fields(JsonFields& f) {
    f("from", from)("to", to);
}

void PlayStateData::Storage::Fields(JsonFields& f) {
    f("resourceType", resourceType)("amount", amount);
}

void PlayStateData::Building::Fields(JsonFields& f) {
    f("position", position)("storages", storages)("level", level);
}

void PlayStateData::Quest::Fields(JsonFields& f) {
    f("hex", hex);
    f("repeatOpenHexesCounter", repeatOpenHexesCounter);
    f("repeatCompletedTime", repeatCompletedTime);
    f("isActive", isActive);
    f("activatedOnce", activatedOnce);
}

void PlayStateData::Mountain::Fields(JsonFields& f) {
    f("hex", hex)("isActive", isActive);
}

void PlayStateData::Fields(JsonFields& f) {
    f("levelGuid", levelGuid);
    f("openTiles", openTiles);
    f("connections", connections);
    f("buildings", buildings);
    f("moneyAmount", moneyAmount);
    f("keysAmount", keysAmount);
    f("lastUnlockedSector", lastUnlockedSector);
    f("rocketCurrentTask", rocketCurrentTask);
    f("quests", quests);
    f("mountains", mountains);
    f("starAmount", starAmount);
    f("completedQuestsAmount", completedQuestsAmount);
}

}  // namespace tanwick::game
