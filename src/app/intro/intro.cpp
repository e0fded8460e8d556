/*
 * Builds the intro in code: a ship, a camera, snowfall and the timeline that drives them, all
 * under one object. Movement is stored as MovementProperties components on each actor, and the
 * timeline's clips pick them by index, so paths and clips must be changed together. Track names
 * and object names must also agree, because the controller binds them by name. Destroying the
 * object ends the intro and lets the interface fade back in.
 */
#include "app/intro/intro.h"

#include <utility>
#include <vector>

#include "app/intro/cut_scene_controller.h"
#include "app/intro/object_movement.h"
#include "engine/inject/container.h"
#include "engine/render/camera_rig.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/models/model_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_tweens.h"
#include "game/economy/rocket/goal_building.h"
#include "game/economy/rocket/rocket_launch.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/sectors_settings.h"
#include "game/guides/canvas/tutorial_raycaster.h"
#include "game/kit/theme.h"
#include "game/map/hex/hex_layout.h"
#include "game/map/map.h"
#include "game/map/sectors/level_sector_info_provider.h"
#include "game/map/tiles/hex_tile.h"

namespace tanwick::game {
namespace {

constexpr Seconds kLeg = 1.1s;
constexpr Seconds kFlare = 0.6s;
constexpr Seconds kDescent = 1s;
// The three legs take 3.3 s, the flare 0.6 s and the descent 1 s, so the ship is down at 4.9 s.
// The camera blend of 2 s then brings the whole to 6.9 s.
constexpr Seconds kTouchdown = 3 * kLeg + kFlare + kDescent;
constexpr Seconds kDuration = kTouchdown + kIntroCameraBlend;
// Used both as the life of a flake and to time the end of the snowfall, so the two stay in step.
constexpr Seconds kFlakeLife = 1.6s;
constexpr Seconds kInterfaceFade = 0.4s;

constexpr float kCruiseHeight = 3.5f;
constexpr float kCameraSize = 11;

/// Hides the interface for as long as it exists, and then lets it fade in.
class InterfaceCurtain final : public Component {
public:
    // A canvas that already has a group keeps it, and the others are given one. Just the direct
    // children are covered, and alpha on a group reaches all that is drawn beneath it.
    explicit InterfaceCurtain(const GameObject& ui) {
        for (GameObject& canvas : ui.Children()) {
            auto* group = canvas.GetComponent<CanvasGroup>();
            groups.emplace_back(group ? *group : canvas.AddComponent<CanvasGroup>())->SetAlpha(0);
        }
    }

private:
    void OnDestroy() override {
        // A canvas may be destroyed before the curtain is, so each reference is checked before the
        // fade begins.
        for (const Ref<CanvasGroup>& group : groups) {
            if (group) FadeTo(*group, 1, kInterfaceFade);
        }
    }

    std::vector<Ref<CanvasGroup>> groups;
};

/// Gives `actor` one move for each step along `points`, and puts it on the first.
std::vector<MovementProperties*> AddPath(GameObject& actor, const std::vector<Vec3>& points) {
    // The marks are children of the actor's parent, not of the actor. Under the actor they would
    // travel along with it and the path would shift as it is flown.
    const auto mark = [&stage = *actor.Parent()](Vec3 point) {
        Transform& marked = stage.AddChild("Point").transform();
        marked.SetPosition(point);
        return &marked;
    };
    actor.transform().SetPosition(points.front());
    std::vector<MovementProperties*> moves;
    // Each pair of neighbouring points makes one move, so six points give five. The components are
    // added in path order, and that order is the index by which clips find them.
    for (std::size_t i = 1; i < points.size(); ++i) {
        auto& move = actor.AddComponent<MovementProperties>();
        move.target = &actor.transform();
        move.startPoint = mark(points[i - 1]);
        move.endPoint = mark(points[i]);
        moves.push_back(&move);
    }
    return moves;
}

/// Three legs in a bend over the start, a flare that stands the ship upright, and the way down into the clouds.
GameObject& AddShip(GameObject& stage, Vec3 start, Vec3 pad) {
    GameObject& ship = stage.AddChild("Intro Ship");
    GameObject& hull = ship.AddChild("Hull");
    // The hull is tipped by 90 degrees inside the ship, so the model points along the ship's
    // forward axis. The ship itself can then simply be turned towards its travel.
    hull.transform().SetLocalEulerAngles({90, 0, 0});
    hull.transform().SetLocalScale(1.3f);
    AddModel(hull, "parts/ship");
    ParticleEffect flame = RocketFlame();
    flame.playOnEnable = true;
    hull.AddComponent<ParticleSystem>(flame);

    const Vec3 up(0, kCruiseHeight, 0);
    // Six points make the five moves the Flight track expects: three legs, the flare as move 3 and
    // the descent as move 4.
    const std::vector<MovementProperties*> moves =
        AddPath(ship, {start + up + Vec3(-8, 0, -12), start + up + Vec3(0, 0, -6), start + up + Vec3(2.5f, 0, 1),
                       pad + up + Vec3(0.4f, 0, -2), pad + up * 1.2f, pad - up * 0.5f});
    for (MovementProperties* move : moves) {
        // The descent leaves rotation alone, or the ship would turn its nose down towards its
        // travel. The flare does turn, but to a fixed target instead of its heading.
        move->applyRotation = move != moves.back();
        move->autoRotation = move != moves[3];
    }
    // Turning the ship by -90 degrees cancels the hull's 90, which leaves the model upright for
    // the descent.
    moves[3]->targetRotation = {-90, 0, 0};
    // The first leg runs 8 along x and 6 along z, a heading of about 53 degrees. Starting at 50
    // spares the ship a visible swing in its first frames.
    ship.transform().SetLocalEulerAngles({0, 50, 0});
    return ship;
}

// The camera has a single move, from a little behind the start to 85% of the way to the pad, and
// the Pan track plays it until touchdown.
VirtualCamera& AddCamera(GameObject& stage, Vec3 start, Vec3 pad) {
    GameObject& camera = stage.AddChild("Intro Camera");
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    AddPath(camera, {start + Vec3(-1.5f, 0, -3), Lerp(start, pad, 0.85f)});
    return camera.AddComponent<VirtualCamera>(kCameraSize);
}

ParticleSystem& AddSnowfall(GameObject& stage, Vec3 centre) {
    GameObject& sky = stage.AddChild("Snowfall");
    // Flakes are born 6 units up. At 3.6 units a second they fall about 5.8 in a life of 1.6 s,
    // and so fade out close to the ground.
    sky.transform().SetPosition(centre + Vec3(0, 6, 0));
    return sky.AddComponent<ParticleSystem>(ParticleEffect{.rate = 1100,
                                                           .lifetime = kFlakeLife.count(),
                                                           .radius = 20,
                                                           .velocity = {1.2f, -3.6f, 0},
                                                           .scatterSpeed = 0.7f,
                                                           .startSize = 0.26f,
                                                           .endSize = 0.16f,
                                                           .variation = 0.5f});
}

/// The end of the intro paints every tile as it really is, so the land freezes before the player's eyes.
void PaintTheLandGreen(Container& scene) {
    const SectorsSettings& sectors = scene.Resolve<LevelSectorInfoProvider>().SectorsSettings();
    for (const auto& [hex, tile] : scene.Resolve<Map>().Tiles()) {
        // Locked tiles keep their look. The open material is picked at random per tile, so
        // neighbours in a sector may differ.
        if (!tile->Locked()) tile->SetSharedMaterial(sectors.GetData(tile->Sector()).RandomOpenMaterial());
    }
}

}  // namespace

CutSceneController& BuildIntro(GameObject& object, Container& scene) {
    object.SetName("Intro");
    const Hex startHex(scene.Resolve<GameLevelService>().CurrentLevelData().cameraHexPosition);
    const Vec3 start = scene.Resolve<WorldHierarchyProvider>().hexLayout->Layout().HexToPixel3(startHex);
    const GoalBuilding* rocket = scene.Resolve<Map>().FindRocket();
    // On a level without a rocket the pad falls back to the start, and the ship comes down there.
    const Vec3 pad = rocket ? rocket->transform().Position() : start;

    PaintTheLandGreen(scene);
    // Sits on the intro's own object, so the interface returns exactly when that object is
    // destroyed, with no further call.
    object.AddComponent<InterfaceCurtain>(scene.Resolve<UIHierarchyProvider>().gameObject());
    // One step below the console's order, which leaves the console above the blocker. The Graphic
    // added to it gives touches something to land on.
    GameObject& blocker = Canvas::Create(object, "Blocker", theme::order::kConsole - 1).gameObject();
    blocker.AddComponent<Graphic>();
    // The first guide locks the interface meanwhile, and must leave this one on.
    blocker.AddComponent<ForceGraphicRaycasterActive>();

    auto& controller = object.AddComponent<CutSceneController>();
    controller.objectsToDisable = {&AddShip(object, start, pad)};
    controller.virtualCameras = {&AddCamera(object, start, pad)};
    // The second names must match those given in AddShip and AddCamera, and the first names those
    // of the tracks below. A mismatch leaves a track without its actor.
    controller.tracksData = {{"Flight", "Intro Ship"}, {"Pan", "Intro Camera"}};
    ParticleSystem& snow = AddSnowfall(object, Lerp(start, pad, 0.4f));

    Timeline timeline{.duration = kDuration};
    // Each clip gives its start, length and move index. They begin at 0, 1.1, 2.2, 3.3 and 3.9 s
    // without gaps, and the last ends at 4.9 s.
    timeline.tracks.push_back(ObjectMovementTrack("Flight", {{0s, kLeg, 0},
                                                             {kLeg, kLeg, 1},
                                                             {2 * kLeg, kLeg, 2},
                                                             {3 * kLeg, kFlare, 3},
                                                             {3 * kLeg + kFlare, kDescent, 4}}));
    timeline.tracks.push_back(ObjectMovementTrack("Pan", {{0s, kTouchdown, 0}}));
    // Snow starts with the descent at 3.9 s, the ship goes at 4.9 s, and the snow stops at 6.1 s,
    // half a flake's life before the end, so it thins out instead of vanishing. The markers hold
    // references to the snow and the controller, so both must live as long as the timeline can
    // fire.
    timeline.markers = {{kTouchdown - kDescent, [&snow] { snow.Play(); }},
                        {kTouchdown, [&controller] { controller.PlaySnow(); }},
                        {kDuration - kFlakeLife / 2, [&snow] { snow.Stop(); }}};
    object.AddComponent<TimelinePlayer>(std::move(timeline));
    return controller;
}

}  // namespace tanwick::game
