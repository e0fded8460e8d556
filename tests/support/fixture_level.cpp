/*
 * Turns the rows of words in a FixtureLevel into map data: words become cells, and the cells then
 * fill a layer with tiles, their state and their buildings. The level's own records are added
 * last, to a layer that already holds all of these.
 */
#include "support/fixture_level.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "game/foundation/identity/id_to_guid_converter.h"

namespace tanwick::game {
namespace {

constexpr char kMountainsGuid[] = "8074329322712b7dc7683fca3444bca4";

struct Cell {
    Hex hex;
    std::string id;
    bool open = false;
    int sector = 1;
};

// The row's index is r and the word's is q: "sawmill*:2" as the first word of the second row
// becomes an open sawmill at (0, 1) in sector 2. A "-" makes no cell but still uses up its q.
std::vector<Cell> ReadCells(const std::vector<std::string>& rows) {
    std::vector<Cell> cells;
    for (int r = 0; r < std::ssize(rows); ++r) {
        std::istringstream row(rows[r]);
        std::string word;
        for (int q = 0; row >> word; ++q) {
            if (word == "-") continue;
            const auto colon = word.find(':');
            cells.push_back({.hex = {q, r},
                             .id = word.substr(0, word.find_first_of("*:")),
                             .open = word.find('*') != std::string::npos,
                             .sector = colon == std::string::npos ? 1 : std::stoi(word.substr(colon + 1))});
        }
    }
    return cells;
}

}  // namespace

MapData FixtureLevel::MakeMap() const {
    std::vector<Cell> cells = ReadCells(map);
    // Rows start at r = 0, so this rocket's hex cannot clash with a cell of the map.
    if (std::ranges::count(cells, "rocket", &Cell::id) == 0) cells.push_back({.hex = {1, -2}, .id = "rocket"});

    std::vector<Hex> hexes;
    std::ranges::transform(cells, std::back_inserter(hexes), &Cell::hex);
    MapDataLayer layer;
    layer.SetTiles(hexes);
    for (const Cell& cell : cells) {
        layer.SetOpenTile(cell.hex, cell.open).SetSector(cell.hex, cell.sector);
        if (cell.id == ".") continue;
        layer.AddBuilding(cell.hex, cell.id == "mountains" ? kMountainsGuid : IdToGuidConverter::GetGuid(cell.id));
    }
    if (records) records(layer);
    return layer.GetData();
}

MapData::ResourceItemData Goods(const std::string& id, int amount) {
    return {IdToGuidConverter::GetGuid(id), amount};
}

}  // namespace tanwick::game
