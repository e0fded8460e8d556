/*
 * Reads the hand-written outlines from JSON, rejects those too small or too short to build a level
 * from, and works out how long a sector lasts.
 */
#include "content/levels/outline.h"

#include "engine/core/json.h"
#include "engine/core/json_math.h"
#include "engine/core/resources.h"

namespace tanwick::content {

void Outline::Fields(JsonFields& f) {
    f.Required("name", name)("title", title)("seed", seed)("sectors", sectors)("tiles", tiles)("minutes", minutes);
    f("shape", shape)("goods", goods)("land", land)("rock", rock)("rocketGoals", rocketGoals);
    f("goals", goals)("upgrades", upgrades)("dearestUpgrade", dearestUpgrade);
    f("lastPrices", lastPrices)("coinRewards", coinRewards);
    f.Check(sectors >= 3 && tiles >= 20 * sectors, "a level needs three sectors, and twenty tiles for each");
    // Minutes beyond the rocket's share keep SectorMinutes above zero.
    f.Check(minutes > kRocketMinutes * rocketGoals && !shape.empty() && !goods.empty() && land.size() == 2,
            "a level needs minutes, a shape, goods and two land colours");
}

double Outline::SectorMinutes() const {
    // The first sector counts as half, hence the 0.5: 50 minutes with 4 rocket goals leave 44, and
    // over 6 sectors that gives 44 / 5.5 = 8.
    return (minutes - kRocketMinutes * rocketGoals) / (sectors - 0.5);
}

std::vector<Outline> ReadOutlines() {
    const auto text = ReadFile(TANWICK_OUTLINES);
    if (!text) throw AssetError(TANWICK_OUTLINES, "cannot be read");
    return Json::FromJson<std::vector<Outline>>(*text, JsonReader::Strict);
}

}  // namespace tanwick::content
