/*
 * Creates labels for buildings from a table keyed by building kind and moves them on the screen
 * every tick. Construct has to come first, since registration needs the container and Tick needs
 * the camera and the hex layout. Registered labels go into one list, which Tick walks to hide,
 * place and scale them. Coins take another path, through a single label object made in Initialize.
 */
#include "game/hud/labels/world_space_ui.h"

#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/buildings/hex_building.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/hud/labels/buildings/city_level_ui.h"
#include "game/hud/labels/buildings/generator_ui.h"
#include "game/hud/labels/buildings/levels_stars_ui.h"
#include "game/hud/labels/buildings/storage_ui.h"
#include "game/hud/labels/buildings/warehouse_world_space_ui.h"
#include "game/hud/labels/gains/gain_sources.h"
#include "game/hud/labels/tasks/goal_world_space_ui.h"
#include "game/hud/labels/tasks/quest_world_space_ui.h"
#include "game/map/camera/drag_camera.h"
#include "game/progression/map_coins/map_coin.h"

namespace tanwick::game {

WorldSpaceUI& WorldSpaceUI::Build(GameObject& object) {
    object.SetName("BuildingLabels");
    RectOf(object).Stretch();
    auto& ui = object.AddComponent<WorldSpaceUI>();
    ui.labelTemplates = {
        {BuildingTypes::Mine, {GeneratorUI::Build, LevelsStarsUI::Build}},
        {BuildingTypes::Factory, {GeneratorUI::Build, LevelsStarsUI::Build, FactoryStoragesUI::Build}},
        {BuildingTypes::City, {CityLevelUI::Build, CityExtraResourcesFactory::Build}},
        {BuildingTypes::Warehouse, {WarehouseWorldSpaceUI::Build}},
        {BuildingTypes::Quest, {QuestWorldSpaceUI::Build}},
        {BuildingTypes::Goal, {GoalWorldSpaceUI::Build}},
    };
    ui.cameraFarDistanceK = 0.85f;
    return ui;
}

void WorldSpaceUI::Construct(Container& services, DragCamera& camera, const WorldHierarchyProvider& world) {
    container = &services;
    dragCamera = &camera;
    hexLayout = world.hexLayout;
}

void WorldSpaceUI::Initialize() {
    coinLabels = container->Instantiate(CoinLevelUI::Build, gameObject());
    coinLabels->Init(*dragCamera, *hexLayout);
}

void WorldSpaceUI::Tick() {
    // Distance and scale depend on the camera alone, so they are worked out once for all labels.
    const bool far = IsFarDistance();
    const Vec3 scale = CalculateScale();
    for (const IBuildingWorldSpaceUI* ui : uis) {
        GameObject& root = ui->Root();
        root.SetActive(!far || !ui->HideOnFarDistance());
        // A hidden label keeps its old place. It is switched on and moved in the same pass when
        // the view comes near again, so it does not show up where it was before.
        if (!root.ActiveSelf()) continue;
        const Vec2 offset = GetOffsetFromCorner(ui->Corner());
        // The corner offset is flat: its second component is the world's z, and the height stays
        // that of the building.
        const Vec3 place = ui->Building().transform().Position() + Vec3(offset.x, 0, offset.y);
        root.transform().SetPosition(CalculatePosition(place));
        root.transform().SetLocalScale(scale);
    }
}

void WorldSpaceUI::RegisterBuilding(IHexBuilding& building) {
    // A kind without an entry in the table gets an empty list, and so no labels.
    for (const LabelTemplate& labelTemplate : labelTemplates[building.Kind()]) InstantiateUI(building, labelTemplate);
}

void WorldSpaceUI::UnregisterBuilding(const IHexBuilding& building) {
    // Compares addresses, and a building can have several labels, so all of them are destroyed and
    // then dropped from the list that Tick walks.
    const auto belongs = [&](const IBuildingWorldSpaceUI* ui) { return &ui->Building() == &building; };
    for (const IBuildingWorldSpaceUI* ui : uis) {
        if (belongs(ui)) ui->Root().Destroy();
    }
    std::erase_if(uis, belongs);
}

void WorldSpaceUI::RegisterCoin(IMapCoin& coin) {
    // Needs Initialize to have run, as that creates coinLabels. A coin that is not a MapCoin makes
    // the cast throw.
    coinLabels->Subscribe(dynamic_cast<MapCoin&>(coin));
}

Vec3 WorldSpaceUI::CalculatePosition(Vec3 worldPoint) const {
    return dragCamera->MainCamera().WorldToScreenPoint(worldPoint);
}

Vec3 WorldSpaceUI::CalculateScale() const {
    return Vec3(dragCamera->MarkerScale());
}

Vec2 WorldSpaceUI::GetOffsetFromCorner(CornerEnum corner) const {
    const Vec3 offset = CornerOffset(hexLayout->Layout(), corner);
    return {offset.x, offset.z};
}

bool WorldSpaceUI::IsFarDistance() const {
    // With a largest size of 20 and a factor of 0.85, the view counts as far from 17 upwards, 17
    // included.
    return dragCamera->OrthographicSize() >= dragCamera->NearFarOrthographicSize().max * cameraFarDistanceK;
}

void WorldSpaceUI::InstantiateUI(IHexBuilding& building, const LabelTemplate& labelTemplate) {
    // Made inactive so that OnEnable first runs with the building set and OnInitialized done;
    // labels such as QuestWorldSpaceUI use both there. It joins the list last, when Tick can
    // safely ask for its building and corner.
    BuildingUIBase& label = container->InstantiateInactive(labelTemplate, gameObject());
    label.SetBuilding(building);
    label.OnInitialized();
    label.Root().SetActive(true);
    uis.push_back(&label);
}

void HideOnFarDistance::Update() {
    // Asks for the same threshold as the labels, so both switch at one camera size.
    const bool far = worldSpaceUI->IsFarDistance();
    for (GameObject* target : targetObjects) target->SetActive(!far);
}

}  // namespace tanwick::game
