/*
 * Runs a guide from start to end: the generated steps follow a wait for closed windows, and
 * completion and skipping both finish in `End`.
 */
#include "game/guides/base_guide_behaviour.h"

#include "game/foundation/hierarchy_providers.h"
#include "game/guides/steps/condition_waits.h"

namespace tanwick::game {

void BaseGuideBehaviour::StartGuide() {
    guideQueue = GenerateQueue();
    guideQueue->Prepend(Step<WaitForAllWindowsClosedStep>(*uiHierarchyProvider->windowsProvider, Life()));
    guideQueue->OnComplete.Subscribe(this, &BaseGuideBehaviour::End);
    guideQueue->Start();
    OnStarted.Raise();
    OnStart();
}

void BaseGuideBehaviour::Skip() {
    // A guide not yet started has no queue, but `OnEnded` is still raised.
    if (guideQueue) guideQueue->Revert();
    End();
}

void BaseGuideBehaviour::End() {
    OnEnd();
    OnEnded.Raise();
}

}  // namespace tanwick::game
