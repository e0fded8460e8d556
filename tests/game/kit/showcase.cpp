/*
 * Builds a fixed demo scene: a small hex island seen through an orthographic camera, price labels
 * over its rim, a HUD, a bubble and two windows. The constructor fixes the order of the work. The
 * island comes first because it makes the camera that later turns world positions into screen
 * positions, and the HUD comes last because its buttons need the hidden bubble and windows to
 * exist. The texts and amounts are constants, so nothing here reads game state.
 */
#include "game/kit/showcase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/models/model_view.h"
#include "engine/ui/canvas.h"
#include "game/kit/kit.h"

namespace tanwick::game {
namespace {

// Maps axial coordinates to the ground plane for hexagons with a corner radius of 1. A step in q
// moves x by sqrt(3), while a step in r moves z by 1.5 and x by half a column. So (-1, 2) lands at
// x = sqrt(3) * (-1 + 1) = 0 and z = 3.
Vec3 TileCentre(int q, int r) {
    return {std::sqrt(3.f) * (static_cast<float>(q) + static_cast<float>(r) / 2), 0, 1.5f * static_cast<float>(r)};
}

// Returns the transform so that a caller can go on to scale what it placed, as the shallows do. A
// null material is handed on to AddModel when the caller names none.
Transform& Place(GameObject& world, std::string_view model, Vec3 position, MaterialPtr material = nullptr) {
    Transform& placed = AddModel(world, model, std::move(material)).transform();
    placed.SetPosition(position);
    return placed;
}

void BuildIsland(GameObject& world, GameObject& labels) {
    // The camera is set up before any tile because the loop below already projects tile centres
    // through it. Changing its angle or size after the loop would leave the labels where the old
    // view put them.
    auto& camera = world.AddChild("Camera").AddComponent<Camera>();
    camera.transform().SetLocalEulerAngles({Camera::kPitch, 0, 0});
    camera.SetOrthographicSize(9);

    const MaterialPtr ice = Material::Make("Ice", Material::Kind::Flat, Color::Rgb(0xCAD6F0));
    const MaterialPtr shallows = Material::Make("Shallows", Material::Kind::Flat, Color::Rgb(0x7CCBF2));
    const std::array grass{Material::Make("Grass", Material::Kind::Lit, Color::Rgb(0x8AD655)),
                           Material::Make("Grass", Material::Kind::Lit, Color::Rgb(0x7DCC4A)),
                           Material::Make("Grass", Material::Kind::Lit, Color::Rgb(0x99E063))};
    for (int q = -3; q <= 3; ++q) {
        for (int r = -3; r <= 3; ++r) {
            // The largest of the three absolute cube coordinates is the distance from the centre.
            // The square loop visits 49 cells, and the cut at 3 leaves the 37 that form a hexagon,
            // 18 of them on the rim.
            const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
            // Adding 6 keeps the remainder from going negative, since q - r can be as low as -4 on
            // the grass. A step to any neighbour changes q - r by 1 or 2 in either direction,
            // never by a multiple of 3, so two touching grass tiles never get the same shade.
            if (ring <= 3) Place(world, "tile", TileCentre(q, r), ring == 3 ? ice : grass.at((q - r + 6) % 3));
            if (ring != 3) continue;
            // Each rim tile gets a second copy of the model, lowered by 0.55, flattened to a
            // hundredth of its height and widened by 1.4, so that it reaches out past the rim as a
            // thin plate.
            Place(world, "tile", TileCentre(q, r) - Vec3(0, 0.55f, 0), shallows).SetLocalScale({1.4f, 0.01f, 1.4f});
            const auto price = kit::Label(labels, "<sprite name=coin>173", theme::kMapText);
            // The label belongs to another canvas than the tile, so its place is computed once
            // from the projected tile centre. It does not follow a camera that moves later.
            price.Rect().SetPosition({Vec2(camera.WorldToScreenPoint(TileCentre(q, r))), 0});
        }
    }

    const Vec3 forest = TileCentre(-1, 0);
    const Vec3 sawmill = TileCentre(1, 0);
    // Raises both ends of the link by 0.03 over the positions of the tiles it joins.
    const Vec3 lift{0, 0.03f, 0};
    Place(world, "forest", forest);
    Place(world, "forest", TileCentre(-1, 2));
    Place(world, "sawmill", sawmill);
    Place(world, "tree", TileCentre(0, 0));
    world.AddChild("Link").AddComponent<LineRenderer>().SetPositions({forest + lift, sawmill + lift});
}

// The handler keeps a reference to the object, which therefore has to outlive the clicks. It only
// ever switches the object on, so pressing again while the object shows changes nothing.
void Opens(Button& button, GameObject& object) {
    button.Clicked.Subscribe(&object, [&object] { object.SetActive(true); });
}

// Dereferences the three members of the showcase while it subscribes the buttons, so they must be
// filled before this runs.
void BuildHud(GameObject& hud, const Showcase& showcase) {
    const auto top = kit::Column(hud, 28).DockTop(260, theme::kScreenMargin).Align(Anchor::Top);
    const auto wallet = kit::Row(top);
    kit::CurrencyPill(wallet, "coin").amount->SetText("1240");
    kit::CurrencyPill(wallet, "crystal").amount->SetText("85");
    kit::Spacer(wallet);
    // The button shows only a gear, so the name is what identifies it.
    Opens(kit::IconButton(wallet, "icons/gear").Named("Settings"), *showcase.settings);

    const auto goal = kit::Panel(top).AsRow(24, {16, 16, 32, 16});
    kit::IconTile(goal, "model:forest", 104);
    const auto text = kit::Column(goal, 6).Grow();
    kit::Label(text, "Upgrade Forest to level 5").Left();
    // The fill and the caption are separate arguments and have to be kept in step by hand: 3 of 5
    // is 0.6.
    kit::ProgressBar(text, theme::kGreen, 44)->Show(0.6f, "3/5");
    kit::Label(goal, "<sprite name=coin> 350", theme::kLarge);

    const auto boosts = kit::Row(hud).DockBottom(theme::kButtonHeight, {theme::kScreenMargin, 262});
    kit::AdsBadge(kit::IconTextButton(boosts, "icons/bolt", "SPEED", theme::kOrange).Width(300)->Content());
    kit::Spacer(boosts);
    kit::AdsBadge(kit::IconTextButton(boosts, "coin", "INCOME", theme::kPurple).Width(300)->Content());

    const auto dock = kit::Box(hud, "Dock").DockBottom(280, {0, -56}).Skin(theme::kDock).AsRow(16, {30, 0, 30, 56});
    Opens(kit::TabButton(dock, "icons/shop", "SHOP").Grow(), *showcase.bubble);
    kit::TabButton(dock, "icons/bag", "ITEMS").Grow()->SetInteractable(false);
    kit::Marker(kit::TabButton(dock, "icons/arrow_up", "UPGRADES").Grow()->Content());
    Opens(kit::TabButton(dock, "icons/flag", "GOALS").Grow(), *showcase.goals);
}

void BuildBubble(GameObject& object) {
    const auto panel = kit::Bubble(object);
    const auto head = kit::Row(panel, 2).Padding({8, 0});
    const auto name = kit::Column(head, 0).Grow();
    kit::Label(name, "Sawmill", theme::kHeading).Left();
    kit::Label(name, "LEVEL 2", theme::kNote).Left();
    // Two filled stars and an empty one agree with the "LEVEL 2" written beside them.
    for (const Sprite star : {"star", "star", "icons/star_empty"}) kit::Icon(head, star, 60);

    const auto recipe = kit::Inset(panel).AsRow();
    kit::Icon(recipe, "model:tree");
    kit::Icon(recipe, "icons/arrow_right", 64);
    kit::Icon(recipe, "model:logs");
    kit::Label(recipe, "24 <sprite name=coin>", theme::kHeading).Grow().Right();

    kit::StrikeThrough(kit::Label(panel, "150 <sprite name=coin>", theme::kNote), 130, 6);
    const auto buttons = kit::Row(panel);
    kit::TextButton(buttons, "120 <sprite name=coin>").Named("Upgrade").Grow();
    kit::IconButton(buttons, "ads", theme::kBlue, theme::kButtonHeight).Width(176);
}

void BuildGoals(GameObject& object) {
    const auto window = kit::Window(object, "GOALS", {.tall = true});
    window.CloseOnTap();
    const auto total = kit::Row(window.body, -24);
    // The float literal matters: 11 / 26 in integers would be 0 and leave the bar empty.
    kit::ProgressBar(total, theme::kGold, 64).Grow()->Show(11.f / 26, "11/26");
    kit::Icon(total, "chests/common", 170);

    constexpr std::array kIcons{"model:logs", "model:forest", "goals/buy_upgrades", "model:sawmill"};
    GameObject& list = kit::ScrollColumn(window.body, 28)->Content().gameObject();
    // Only the first card is finished, which gives it another skin, a full bar, a coin reward and
    // the claim button. The icons repeat after four cards, so the last one, i = 8, shows the first
    // icon again.
    for (int i = 0; i < 9; ++i) {
        const bool done = i == 0;
        const auto card = kit::Card(list).AsRow(28, 28).Skin(done ? theme::kCardDone : theme::kCard);
        kit::IconTile(card, kIcons.at(i % kIcons.size()));
        const auto text = kit::Column(card).Grow();
        kit::Label(text, fmt::format("Sell {} Logs to a city", 40 * (i + 1))).Left();
        // Keeps each unfinished goal short of its target of 40 * (i + 1). The second card shows
        // 1/80 and the last 267/360, while the finished one shows 40/40.
        const int sold = done ? 40 : 1 + 38 * (i - 1);
        kit::ProgressBar(text)->Show(sold / (40.f * (i + 1)), fmt::format("{}/{}", sold, 40 * (i + 1)));

        const auto reward = kit::Column(card, 8).Width(230);
        // Odd cards offer crystals and even ones stars. The finished card has its coin sprite
        // inside the label instead.
        if (!done) kit::Icon(reward, i % 2 ? "crystal" : "star");
        kit::Label(reward, done ? "<sprite name=coin> 560" : "50", theme::kLarge);
        if (done) kit::TextButton(reward, "CLAIM").Height(104);
    }
}

void BuildSettings(GameObject& object) {
    const auto window = kit::Window(object, "SETTINGS", {.color = theme::kPurple, .width = 860});
    window.CloseOnTap();
    const auto vibration = kit::Card(window.body).AsRow();
    kit::Icon(vibration, "icons/vibration");
    kit::Label(vibration, "Vibration", theme::kLarge).Left();
    kit::Badge(vibration, "NEW", theme::kRed);
    kit::Badge(vibration, "3");
    kit::Spacer(vibration);
    kit::Switch(vibration, true);

    kit::Heading(window.body, "More");
    kit::SliderBar(window.body)->SetValue(0.4f);
    kit::TextField(window.body, "Your name");
    kit::Label(window.body,
               "Rich text <color=#4E78F2>changes colour</color>, <size=140%>grows</size>, "
               "<uppercase>shouts</uppercase>, holds a <sprite name=star> and breaks into lines.")
        .Wrap();
    kit::IconTextButton(window.body, "icons/support", "SUPPORT");
    kit::TextButton(window.body, "FIND THE ITEM <sprite name=inventoryLock>")->SetInteractable(false);
}

}  // namespace

Showcase::Showcase(GameObject& root) {
    // Gives each layer its own canvas under the root, with an order number taken from the theme.
    const auto canvas = [&](const char* name, int order) -> GameObject& {
        return Canvas::Create(root, name, order).gameObject();
    };
    BuildIsland(root.AddChild("World"), canvas("Labels", theme::order::kMapLabels));

    bubble = kit::Box(canvas("Popups", theme::order::kBuildingPopups), "Bubble").Hidden();
    BuildBubble(*bubble);
    // Camera::Main() relies on the island having been built above. The point projected lies one
    // unit above the centre of the sawmill's tile, (1, 0).
    bubble->transform().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(TileCentre(1, 0) + Vec3(0, 1, 0))), 0});

    GameObject& windows = canvas("Windows", theme::order::kWindows);
    goals = kit::Box(windows, "GoalsWindow").Hidden();
    BuildGoals(*goals);
    settings = kit::Box(windows, "SettingsWindow").Hidden();
    BuildSettings(*settings);

    // The HUD reads the members of this object while the constructor is still running, which works
    // because all three were assigned above.
    BuildHud(SafeArea::Create(canvas("Hud", theme::order::kHud)), *this);
}

}  // namespace tanwick::game
