/*
 * Lets one guide run at most once and records its end in a saved flag. The constructor builds the
 * guide's object from its template, StartGuide runs it if CanStart agrees, and both a normal end
 * and Skip lead to OnEnded.
 */
#include "game/guides/guide_invoker.h"

#include <algorithm>

#include "engine/inject/container.h"
#include "game/foundation/levels/game_level_service.h"
#include "game/foundation/settings/guide_templates.h"
#include "game/guides/base_guide_behaviour.h"

namespace tanwick::game {

GuideInvoker::GuideInvoker(const Kind& kind, Container& container, const GuideTemplates& guideTemplates,
                           const GameLevelService& gameLevelService, UserDataProvider& userDataProvider)
    : type(kind.type),
      prefName(userDataProvider.tutorialUserDataProvider.*kind.flag),
      gameLevelService(gameLevelService) {
    const auto& templates = guideTemplates.GuideBehaviours();
    const auto found = std::ranges::find(templates, kind.guide, &GuideTemplates::Entry::guide);
    // Without a template the guide stays empty, and CanStart then refuses it for good.
    if (found == templates.end()) return;
    guide = dynamic_cast<BaseGuideBehaviour&>(container.Instantiate(found->build, Scenes().Root()));
}

bool GuideInvoker::StartGuide() {
    if (!CanStart()) return false;
    isGuidStarted = true;
    // Subscribed before the start, so that a guide which ends within StartGuide is still heard.
    guide->OnEnded.Subscribe(this, [this] {
        guide->OnEnded.Unsubscribe(this);
        OnEnded();
    });
    guide->StartGuide();
    return true;
}

bool GuideInvoker::IsGuideComplete() const {
    // The level alone can complete a guide: at cycled index 1, 0 < 1 holds even if the flag was
    // never set.
    return prefName.Value() || StartGuideInLevel() < gameLevelService.CycledIndex();
}

GameObject* GuideInvoker::GuideObject() const {
    return guide && !guide->gameObject().IsDestroying() ? &guide->gameObject() : nullptr;
}

// Completion is recorded even if the guide never started or its object is gone.
void GuideInvoker::Skip() {
    if (GuideObject()) guide->Skip();
    OnEnded();
}

bool GuideInvoker::IsGuideAllowed() const {
    return !prefName.Value() && gameLevelService.CycledIndex() == StartGuideInLevel();
}

void GuideInvoker::OnEnded() {
    // The flag comes first, so listeners of Complete that ask IsGuideComplete already get true.
    prefName.SetValue(true);
    Complete.Raise();
}

}  // namespace tanwick::game
