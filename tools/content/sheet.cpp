#include "content/sheet.h"

#include <algorithm>
#include <cstddef>
#include <memory>

#include <fmt/core.h>

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"

namespace tanwick::content {
namespace {

constexpr int kColumns = 6;
constexpr Vec2Int kView(240, 270);
constexpr Vec2Int kCell(244, 380);
constexpr int kIconSizes[] = {100, 48, 24};
constexpr int kIconGap = 16;
/// Long enough for smoke to rise.
constexpr int kWorkingFrames = 120;

void Paste(Bitmap& sheet, const Bitmap& picture, Vec2Int corner) {
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const Color over = picture.At(x, y);
            const Color under = sheet.At(corner.x + x, corner.y + y);
            const std::ptrdiff_t first = (std::ptrdiff_t{corner.y + y} * sheet.size.x + corner.x + x) * 4;
            std::ranges::copy(ToBytes(Lerp(under, over.WithAlpha(1), over.a)), sheet.rgba.begin() + first);
        }
    }
}

Bitmap Photograph(HeadlessHost& host, const std::string& name) {
    GameObject& stage = Scenes().Root().AddChild("Stage");
    if (name != "tile") AddModel(stage, "tile");
    AddModel(stage, name).SetWorking(true);

    auto& camera = stage.AddChild("Camera").AddComponent<Camera>();
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    camera.transform().SetLocalPosition({0, 0.15f, 0});
    camera.SetOrthographicSize(1.3f);
    camera.SetTargetTexture(std::make_shared<RenderTexture>(kView));

    for (int frame = 0; frame < kWorkingFrames; ++frame) {
        host.Pass(1.0 / HeadlessHost::kFramesPerSecond);
        Application::Current().Step();
    }
    camera.Render();
    stage.SetActive(false);
    return camera.TargetTexture()->picture;
}

std::size_t Triangles(const Model& model) {
    std::size_t count = 0;
    for (const Model::Piece& piece : model.pieces) count += piece.mesh->indices.size() / 3;
    return count;
}

}  // namespace

void WriteModelSheet(HeadlessHost& host, const std::filesystem::path& file, std::vector<std::string> names) {
    if (names.empty()) {
        names = ModelNames();
        std::erase_if(names, [](const std::string& name) { return name.starts_with("parts/"); });
    }
    const OffscreenContext context;
    Renderer renderer;

    const int count = static_cast<int>(names.size());
    Bitmap sheet{kCell * Vec2Int(std::min(count, kColumns), (count + kColumns - 1) / kColumns)};
    sheet.rgba.assign(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4, 255);
    for (int i = 0; i < count; ++i) {
        const std::string& name = names[i];
        const Vec2Int cell(i % kColumns, i / kColumns);
        Vec2Int corner = cell * kCell;
        Paste(sheet, Photograph(host, name), corner);
        corner += Vec2Int(kIconGap, kView.y + 4);
        for (const int size : kIconSizes) {
            Paste(sheet, renderer.DrawIcon(name, Vec2Int(size)), corner);
            corner.x += size + kIconGap;
        }
        fmt::print("row {}, column {}: {}, {} triangles\n", cell.y + 1, cell.x + 1, name, Triangles(LoadModel(name)));
    }
    sheet.SavePng(file);
}

}  // namespace tanwick::content
