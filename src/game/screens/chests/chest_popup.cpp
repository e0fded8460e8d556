/*
 * Credits a chest's pack, then presents it card by card. `OpenChest` starts `PlayCard` for the
 * entry at `numberCard`; when its time is up, `PlayCard` advances the number and calls `OpenChest`
 * again, until the loot runs out and `Skip` hands over to the reward window. A tap replaces the
 * running turn with `OpenFullCard`, which shows the same entry at once and then rejoins that loop.
 * One cancellation source serves both tasks, so closing the window can stop whichever is pending.
 */
#include "game/screens/chests/chest_popup.h"

#include <string>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/async/waits.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/graphic_tweens.h"
#include "game/economy/storage/global_resource_storage.h"
#include "game/foundation/hierarchy_providers.h"
#include "game/foundation/settings/look_settings.h"
#include "game/hud/windows/windows_provider.h"
#include "game/kit/kit.h"
#include "game/progression/chests/chest_model.h"
#include "game/progression/inventory/inventory_feature.h"
#include "game/progression/inventory/max_item_card_converter.h"
#include "game/screens/chests/chest_card.h"
#include "game/screens/chests/chest_views.h"
#include "game/screens/chests/prize_effects.h"
#include "game/screens/chests/reward_popup.h"

namespace tanwick::game {
namespace {

constexpr Seconds TIME_TO_FALL = 300ms;
constexpr Seconds TIME_FLIGHT_CARD = 0.5s;
constexpr Seconds TIME_BEFORE_SHOW = 2000ms;
constexpr Seconds TIME_BEFORE_NEXT_CARD = 4700ms;
constexpr Seconds TIME_BEFORE_NEXT_CARD_AFTER_OPEN_CARD = 550ms;
constexpr Seconds TIME_SHOP_SKIP = 0.5s;

/// The card and its description together are in the middle of the screen when the card stands this far to the left.
constexpr float kStageOffset = -60;
constexpr Vec2 kChestPlace{0, -300};

/// The face finishes the turn that the back began, in a burst of sparks. Answers the rays behind it.
Image& AddFlip(ChestCard& card) {
    const auto behind = kit::Box(card.gameObject(), "Effects").Fill();
    // The face has been built already, so the effects have to be moved to the front of the
    // children to lie behind it.
    behind->SetSiblingIndex(0);
    Image& rays = kit::Shine(behind, 900);

    Clip flip(1s);
    flip.Track({{0, 0}, {0.15f, 1.12f}, {0.25f, 1}},
               [&card](float width) { card.transform().SetLocalScale({width, 1, 1}); });
    AddSparks(behind, flip, {.begin = 0.1f, .reach = {270, 320}});
    // Plays anew for each card, because `Hide` deactivates the object and the start view activates
    // it again.
    card.gameObject().AddComponent<Animation>(std::move(flip), Animation::Begins::OnEnable);
    return rays;
}

/// While the prompt shows it pulses, and the chest hops and rattles.
void AddImpatience(GameObject& prompt, RectTransform& chest) {
    Clip clip(1.5s);
    clip.Track({{0, 1}, {0.5f, 1.08f}, {1, 1}}, [&prompt](float size) { prompt.transform().SetLocalScale(size); });
    // `rest` is read once, here, so the chest must have its place by now. Adding the lift to it
    // keeps repeated hops from drifting.
    clip.Track(
        {{0.4f, 0}, {0.55f, 46}, {0.7f, 0}, {0.77f, 12}, {0.84f, 0}},
        [&chest, rest = chest.AnchoredPosition()](float lift) { chest.SetAnchoredPosition(rest + Vec2(0, lift)); });
    clip.Track({{0.4f, 0}, {0.48f, 5}, {0.58f, -5}, {0.68f, 3}, {0.8f, 0}},
               [&chest](float degrees) { chest.SetLocalEulerAngles({0, 0, degrees}); });
    prompt.AddComponent<Animation>(std::move(clip.Looping()), Animation::Begins::OnEnable);
}

}  // namespace

ChestPopup& ChestPopup::Build(GameObject& object) {
    object.SetName("ChestWindow");
    auto& popup = object.AddComponent<ChestPopup>();
    const kit::ScreenParts screen = kit::FullScreen(object, theme::kNight);
    screen.backdrop.Named("Tap")->Clicked.Subscribe(&popup, &ChestPopup::OnTap);
    AddStageLights(screen.safeArea, kChestPlace);

    popup.chest = Instantiate(ChestAnimation::Build, screen.safeArea.Object());
    kit::Widget(*popup.chest).At(Anchor::Center, kChestPlace);
    const auto counter =
        kit::Icon(popup.chest->gameObject(), "cards/double_rare", 150).At(Anchor::BottomRight, {20, 70});
    popup.objectCountCardInChest = counter.Named("CardsLeft");
    popup.countCardInChest = kit::Label(counter, {}, theme::kTitle.Outlined()).Fill();
    popup.prompt = kit::Label(screen.safeArea, "TAP TO OPEN", theme::kTitle.Outlined())
                       .Size(900, 120)
                       .At(Anchor::Center, {0, 220});
    AddImpatience(*popup.prompt, RectOf(popup.chest->Sprites()));

    popup.stage = kit::Box(screen.safeArea, "Stage").Size(0).At(Anchor::Center, {0, 380});
    // Starts inactive, so the flip does not play before there is a reward to show.
    popup.card = InstantiateInactive(ChestCard::Build, *popup.stage);
    popup.card->positionToMove.x += kStageOffset;
    popup.cardRays = AddFlip(*popup.card);

    const auto skip = kit::Box(screen.safeArea, "Skip").Size(420, 150).Pin(Anchor::Bottom, {0, 90});
    kit::Tappable(skip)->Clicked.Subscribe(&popup, &ChestPopup::Skip);
    popup.textSKip = kit::Label(skip, "SKIP", theme::kHeading.Outlined()).Fill();
    return popup;
}

void ChestPopup::Show(bool isEpicChest) {
    PreparingClosure();
    loot.clear();
    for (const ChestItem& entry : (isEpicChest ? chestModel->GetEpicPack() : chestModel->GetCommonPack()).loot) {
        // Only credited entries get in, so later steps can look them up without checking again.
        if (GetReward(entry)) loot.push_back({entry.id, entry.amount});
    }
    numberCard = 0;
    isOpenChest = false;
    isLastOpenFullCard = false;
    InitChestView(isEpicChest);
    gameObject().SetActive(true);
}

void ChestPopup::PreparingClosure() {
    cancellationTokenSource.Cancel();
    DestroyShiftCard();
    chest->SetOpen(false);
    // A fade still running would raise the alpha that `InitChestView` sets to 0.
    KillTweens(*textSKip);
}

// Stars go to their storage and cards to their item, but cards of an item at its top level become
// crystals, which `Keys()` holds. An amount of 0 is accepted and still gets a card.
bool ChestPopup::GetReward(const ChestItem& entry) {
    if (entry.amount < 0 || !(globalResourceStorage->IsStar(entry.id) || maxItemCardConverter->IsItem(entry.id))) {
        Log::Error("[ChestPopup] Unknown loot is skipped: {} of \"{}\"", entry.amount, entry.id);
        return false;
    }
    if (globalResourceStorage->IsStar(entry.id)) {
        globalResourceStorage->Star().Add(entry.amount);
    } else if (maxItemCardConverter->IsItemMaxLevel(entry.id)) {
        globalResourceStorage->Keys().Add(maxItemCardConverter->CalculateCrystalsToGive(entry.id, entry.amount));
    } else {
        inventory->GetCardByGuid(entry.id)->Accrue(entry.amount);
    }
    return true;
}

void ChestPopup::InitChestView(bool isEpic) {
    card->Hide();
    chest->Sprites().SetSprites(isEpic);
    countCardInChest->SetText(std::to_string(CountElements()));
    objectCountCardInChest->SetActive(true);
    prompt->SetActive(true);
    textSKip->SetAlpha(0);
}

void ChestPopup::OnTap() {
    if (!isOpenChest) {
        isOpenChest = true;
        prompt->SetActive(false);
        FadeTo(*textSKip, 1, TIME_SHOP_SKIP);
        return OpenChest();
    }
    // A second tap within the 550 ms moves on itself, as the pending task has not advanced yet.
    // `Hide` also clears the card's `isOpenCard`, which could block the next reveal. With 3 cards,
    // a number of 3 still passes the next check and `OpenFullCard` returns without a new card; 4
    // leads to `Skip`.
    if (isLastOpenFullCard && ++numberCard < CountElements()) card->Hide();
    if (numberCard > CountElements()) return Skip();
    OpenFullCard().CancelOn(cancellationTokenSource.Renew());
}

void ChestPopup::OpenChest() {
    isLastOpenFullCard = false;
    chest->SetOpen(false);
    // Must precede `CurrentRarity`, which indexes `loot`. An empty pack ends here on the first
    // tap.
    if (numberCard >= CountElements()) return Skip();

    CreateShiftCard(CurrentRarity());
    card->Hide();
    ShowCardsLeft();
    PlayCard().CancelOn(cancellationTokenSource.Renew());
}

Task<> ChestPopup::PlayCard() {
    // Started before the other waits, so that they count towards it: 300 + 2000 ms pass before the
    // card shows, which leaves 2400 of the 4700 ms for its reveal.
    const Task<> turnOver = Delay(TIME_BEFORE_NEXT_CARD);
    chest->SetOpen(true);
    co_await Delay(TIME_TO_FALL);

    Transform& flying = shiftCard->transform();
    flying.SetPosition(chest->transform().Position());
    ScaleTo(flying, 1, TIME_FLIGHT_CARD);
    LocalMoveTo(flying, Vec3(0), TIME_FLIGHT_CARD);
    shiftCard->GetAnimationShiftCard().Play();
    co_await Delay(TIME_BEFORE_SHOW);

    // The previous reveal left the card at `positionToMove`, so it is put back where the flying
    // card landed.
    card->transform().SetLocalPosition(flying.LocalPosition());
    TintCardRays();
    card->Show(loot[numberCard]);
    co_await turnOver;
    ++numberCard;
    OpenChest();
}

Task<> ChestPopup::OpenFullCard() {
    isLastOpenFullCard = true;
    chest->SetOpen(false);
    DestroyShiftCard();
    if (numberCard >= CountElements()) co_return;

    card->StopToken();
    TintCardRays();
    // Ignored if the timed reveal has finished; the tap then merely shortens the wait for the next
    // card to 550 ms.
    card->ShowFullDescription(loot[numberCard]);
    ShowCardsLeft();
    co_await Delay(TIME_BEFORE_NEXT_CARD_AFTER_OPEN_CARD);
    ++numberCard;
    OpenChest();
}

// Needs `numberCard` below the count. Stars are no item and pass as common.
Rarity ChestPopup::CurrentRarity() const {
    const InventoryItem* item = inventory->GetItemByGuid(loot[numberCard].Guid);
    return item ? item->Settings().itemRarity : Rarity::Common;
}

void ChestPopup::TintCardRays() {
    // The grey of a common card would make dull rays.
    const Rarity rarity = CurrentRarity();
    cardRays->SetColor(rarity == Rarity::Common ? theme::kWhite.WithAlpha(0.5f)
                                                : ColorSettings::GetHeaderColorByRarity(rarity));
}

void ChestPopup::CreateShiftCard(Rarity rarity) {
    DestroyShiftCard();
    shiftCard = Instantiate([rarity](GameObject& object) -> auto& { return ShiftCard::Build(object, rarity); }, *stage);
}

void ChestPopup::DestroyShiftCard() {
    if (shiftCard) shiftCard->gameObject().Destroy();
    shiftCard = nullptr;
}

void ChestPopup::ShowCardsLeft() {
    // Leaves out the card now being shown: of 3 cards, the first gives 3 - 0 - 1 = 2. The last
    // gives 0 and hides the counter.
    const int left = CountElements() - numberCard - 1;
    countCardInChest->SetText(std::to_string(left));
    objectCountCardInChest->SetActive(left > 0);
}

void ChestPopup::Skip() {
    uiHierarchyProvider->windowsProvider->rewardPopup->Show(loot);
    // Disabling the window brings `OnDisable` and so `PreparingClosure`, which cancels the pending
    // turn and removes the flying card.
    gameObject().SetActive(false);
}

}  // namespace tanwick::game
