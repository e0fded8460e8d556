/*
 * Draws contact sheets as PNG files, one of models and one of whole levels. Each writer fills a
 * white sheet cell by cell, row by row from the left, and prints the place of each picture. A
 * photograph builds a stage under the scene's root, renders it through a camera of its own into a
 * texture, and then switches the stage off so that later pictures don't show it. The model sheet
 * also needs the host and a current application, because its models run for some frames before
 * they are drawn.
 */
#include "content/sheet.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "content/levels/land.h"
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "game/foundation/settings/buildings_settings.h"
#include "game/foundation/settings/levels_settings.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/foundation/settings/settings.h"
#include "game/map/level_file/map_data_layer.h"

namespace tanwick::content {
namespace {

constexpr int kColumns = 6;
constexpr Vec2Int kView(240, 270);
// Wide enough for the view, and tall enough for the icons beneath it: they start at 270 + 4 = 274,
// and the largest ends at 374 of 380.
constexpr Vec2Int kCell(244, 380);
constexpr int kIconSizes[] = {100, 48, 24};
constexpr int kIconGap = 16;
constexpr Vec2Int kAtlasCell(600, 480);
/// Long enough for smoke to rise.
constexpr int kWorkingFrames = 120;

// Blends the picture over the sheet with its first pixel at `corner`. Nothing is clipped, so the
// picture must lie wholly within the sheet.
void Paste(Bitmap& sheet, const Bitmap& picture, Vec2Int corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color over = picture.At(x, y);
            const Color under = sheet.At(corner.x + x, corner.y + y);
            // Index of the pixel's first byte, at four bytes a pixel. On a sheet 1464 wide, corner
            // (244, 0) with x = 1 and y = 2 gives (2 * 1464 + 245) * 4 = 12692.
            const std::ptrdiff_t first = (std::ptrdiff_t{corner.y + y} * sheet.size.x + corner.x + x) * 4;
            // The picture's alpha serves only as the weight. Its colour is mixed in as opaque, so
            // the opaque sheet stays opaque.
            std::ranges::copy(ToBytes(Lerp(under, over.WithAlpha(1), over.a)), sheet.rgba.begin() + first);
        }
    }
}

Bitmap Photograph(HeadlessHost& host, const std::string& name) {
    GameObject& stage = Scenes().Root().AddChild("Stage");
    // The tile is a model too, and needs no second tile beneath it.
    if (name != "tile") AddModel(stage, "tile");
    AddModel(stage, name).SetWorking(true);

    auto& camera = stage.AddChild("Camera").AddComponent<Camera>();
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    camera.transform().SetLocalPosition({0, 0.15f, 0});
    camera.SetOrthographicSize(1.3f);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(kView));

    // Time passes on the host before each step, so that the model's animation and effects advance
    // before the one picture is taken.
    for (int frame = 0; frame < kWorkingFrames; ++frame) {
        host.Pass(1.0 / HeadlessHost::kFramesPerSecond);
        Application::Current().Step();
    }
    camera.Render();
    stage.SetActive(false);
    return camera.TargetTexture()->picture;
}

// Lays out every tile of the level with the look of an opened sector, and any building on top.
// Unlike `Photograph` it runs no frames, so the level is drawn as it is first set up.
Bitmap PhotographOpened(const game::LevelsSettings::LevelData& level) {
    using namespace game;
    const MapData map = MapDataLayer::DeserializeMapData(level.asset);
    GameObject& stage = Scenes().Root().AddChild("Stage");
    // The bounds start reversed, so that the first tile sets both of them.
    Vec2 least(std::numeric_limits<float>::max());
    Vec2 most(std::numeric_limits<float>::lowest());
    for (const MapData::TileData& tile : map.tiles) {
        const Vec2 point = GroundPoint(tile.Position());
        least = glm::min(least, point);
        most = glm::max(most, point);
        GameObject& place = stage.AddChild("Place");
        // The ground point's second coordinate runs along the world's z axis; y is height.
        place.transform().SetLocalPosition({point.x, 0, point.y});
        const SectorData& look = level.sectors->GetData(tile.sector);
        const auto* building = MapData::At(map.buildings, tile.Position());
        AddModel(place, "tile", building ? look.OpenUnderBuildingMaterial() : look.RandomOpenMaterial());
        if (building) AddModel(place, Settings<BuildingsSettings>().GetByGuid(building->resourceType)->sceneTemplate);
    }

    auto& camera = stage.AddChild("Camera").AddComponent<Camera>();
    const Vec2 middle = (least + most) / 2.f;
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    camera.transform().SetLocalPosition({middle.x, 0, middle.y});
    // Follows the larger spread of the tile centres, with a constant for the margin. Centres
    // spread over 10 by 6 give 0.4 * 10 + 1.5 = 5.5, and a single tile gives 1.5.
    camera.SetOrthographicSize(0.4f * std::max(most.x - least.x, most.y - least.y) + 1.5f);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(kAtlasCell));
    camera.Render();
    stage.SetActive(false);
    return camera.TargetTexture()->picture;
}

// Makes an opaque white sheet, no wider than its first row needs and with the rows rounded up. In
// six columns, 8 pictures take 6 by 2 cells and 3 take 3 by 1. Cells left over stay white.
Bitmap BlankSheet(Vec2Int cell, int count, int columns) {
    Bitmap sheet{cell * Vec2Int(std::min(count, columns), (count + columns - 1) / columns)};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4, 255);
    return sheet;
}

// Counts three indices to a triangle. A mesh that several pieces share counts once for each piece.
std::size_t Triangles(const Model& model) {
    std::size_t count = 0;
    for (const Model::Piece& piece : model.pieces) count += piece.mesh->indices.size() / 3;
    return count;
}

}  // namespace

void WriteModelSheet(HeadlessHost& host, const std::filesystem::path& file, std::vector<std::string> names) {
    if (names.empty()) {
        names = ModelNames();
        // Parts are left out of the default list only; a part that is asked for by name is drawn.
        std::erase_if(names, [](const std::string& name) { return name.starts_with("parts/"); });
    }
    // Declared before the renderer, so that it is destroyed after it.
    const OffscreenContext context;
    Renderer renderer;

    const int count = static_cast<int>(names.size());
    Bitmap sheet = BlankSheet(kCell, count, kColumns);
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[i];
        const Vec2Int cell(i % kColumns, i / kColumns);
        Vec2Int corner = cell * kCell;
        Paste(sheet, Photograph(host, name), corner);
        corner += Vec2Int(kIconGap, kView.y + 4);
        for (const int size : kIconSizes) {
            Paste(sheet, renderer.DrawIcon(name, Vec2Int(size)), corner);
            // The icons start at x = 16, 132 and 196 within the cell, and the last ends at 220.
            corner.x += size + kIconGap;
        }
        fmt::print("row {}, column {}: {}, {} triangles\n", cell.y + 1, cell.x + 1, name, Triangles(LoadModel(name)));
    }
    sheet.SavePng(file);
}

void WriteAtlas(const std::filesystem::path& file, const std::vector<std::string>& names) {
    constexpr int kAtlasColumns = 5;
    // A copy, so that erasing from it leaves the settings as they are. The atlas keeps the order
    // of the settings, whatever the order of `names`.
    auto levels = game::Settings<game::LevelsSettings>().Levels();
    if (!names.empty())
        std::erase_if(levels, [&](auto* level) { return std::ranges::count(names, level->asset) == 0; });
    // Reached only when nothing is left. A name that matches no level is passed over as long as
    // another one matches.
    if (levels.empty()) throw std::runtime_error("there is no such level");
    const OffscreenContext context;
    Renderer renderer;

    const int count = static_cast<int>(levels.size());
    Bitmap sheet = BlankSheet(kAtlasCell, count, kAtlasColumns);
    for (int i = 0; i < count; ++i) {
        const Vec2Int cell(i % kAtlasColumns, i / kAtlasColumns);
        Paste(sheet, PhotographOpened(*levels[i]), cell * kAtlasCell);
        fmt::print("row {}, column {}: {}\n", cell.y + 1, cell.x + 1, levels[i]->asset);
    }
    sheet.SavePng(file);
}

}  // namespace tanwick::content
