/*
 * Gives the single running slot to one guide at a time and keeps further requests in a first-in,
 * first-out queue. TryStartGuide fills the slot, and the invoker's Complete event leads to
 * CompleteGuide, which empties it, tries the next waiting guide and then tells the listeners.
 * Invokers are made on demand and kept, so their started state lasts as long as the manager.
 */
#include "game/guides/guide_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/inject/container.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/guide_templates.h"
#include "game/guides/guide_invoker.h"
#include "game/guides/scripts/hud_guides.h"
#include "game/guides/scripts/map_guides.h"

namespace tanwick::game {
namespace {

// Ties each type to the class that finds its template and to the flag that saves its completion. A
// new guide needs a case here, or the first question about it throws.
GuideInvoker::Kind KindOf(GuidesType type) {
    using Flags = TutorialUserDataProvider;
    switch (type) {
        case GuidesType::MainGuide: return {type, TypeId::Of<MainGuide>(), &Flags::mainGuide};
        case GuidesType::LockGuide: return {type, TypeId::Of<OpenLockGuide>(), &Flags::lockGuide};
        case GuidesType::MapUpgradeGuide: return {type, TypeId::Of<MapUpgradeGuide>(), &Flags::mapUpgradeGuide};
        case GuidesType::SoftUpgradesGuide: return {type, TypeId::Of<SoftUpgradesGuide>(), &Flags::softUpgradesGuide};
        case GuidesType::WarehouseGuide: return {type, TypeId::Of<MapWarehouseGuide>(), &Flags::mapWarehouseGuide};
        case GuidesType::CameraScale: return {type, TypeId::Of<CameraScaleGuide>(), &Flags::cameraScaleGuide};
        case GuidesType::RocketGuide: return {type, TypeId::Of<RocketGuide>(), &Flags::rocketGuide};
        case GuidesType::X2Boost: return {type, TypeId::Of<X2BoostGuide>(), &Flags::x2BoostGuide};
        case GuidesType::InventoryGuide: return {type, TypeId::Of<InventoryGuide>(), &Flags::inventoryGuide};
        case GuidesType::GoalsGuide: return {type, TypeId::Of<GoalsGuide>(), &Flags::goalsGuide};
    }
    throw std::out_of_range(fmt::format("type is out of range: {}", static_cast<int>(type)));
}

}  // namespace

GuideManager::GuideManager(Container& diContainer) : diContainer(diContainer) {}

GuideManager::~GuideManager() = default;

bool GuideManager::TryStartGuide(GuidesType type) {
    if (IsAnyGuideStarted()) {
        // Queued without asking CanStart; that test is made when the request's turn comes.
        guidesInQueue.push(type);
        return false;
    }
    IGuideInvoker& invoker = FindGuide(type);
    if (!invoker.CanStart()) return false;

    // It runs from here on, since its start award may meet the start rule of another guide.
    guide = &invoker;
    // Must precede StartGuide, or a guide that ends within that call would never free the slot.
    invoker.Complete.Subscribe(this, &GuideManager::CompleteGuide);
    return invoker.StartGuide();
}

bool GuideManager::IsGuideComplete(GuidesType type) const {
    return FindGuide(type).IsGuideComplete();
}

void GuideManager::Skip(GuidesType type) {
    FindGuide(type).Skip();
    OnGuideCompleted.Raise(type);
}

std::optional<GuidesType> GuideManager::RunningGuide() const {
    return guide ? std::optional(guide->Type()) : std::nullopt;
}

IGuideInvoker& GuideManager::FindGuide(GuidesType type) const {
    // Even the const IsGuideComplete may get here and create the invoker, along with the guide's
    // object, which is why the map is mutable.
    if (!guideInvokers.contains(type)) guideInvokers.emplace(type, diContainer.Create<GuideInvoker>(KindOf(type)));
    return *guideInvokers.at(type);
}

void GuideManager::CompleteGuide() {
    // Empties the slot before anything else; otherwise the request for the next guide below would
    // only join the queue again.
    IGuideInvoker& completed = *std::exchange(guide, nullptr);
    completed.Complete.Unsubscribe(this);
    completed.GuideObject()->Destroy();
    if (!guidesInQueue.empty()) {
        const GuidesType next = guidesInQueue.front();
        guidesInQueue.pop();
        TryStartGuide(next);
    }
    // Raised after the queue has had its turn, so a follower asked for by a listener lines up
    // behind it. If MapUpgradeGuide ends while LockGuide waits and can start, LockGuide runs and
    // X2Boost is queued. The reference is still valid, since the map keeps the invoker.
    OnGuideCompleted.Raise(completed.Type());
}

}  // namespace tanwick::game
