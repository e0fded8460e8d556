/*
 * Drives the steps of a guide in order, each completion starting the next, and unwinds them at the
 * end or on an early revert.
 */
#include "game/guides/steps/guide_queue.h"

#include <iterator>

namespace tanwick::game {

void GuideQueue::Prepend(StepPtr step) {
    steps.insert(steps.begin(), std::move(step));
}

void GuideQueue::Start() {
    if (!steps.empty()) PerformStep();
}

void GuideQueue::Revert() {
    LeaveCurrentStep();
    while (currentIndex >= 0) steps.at(currentIndex--)->Revert();
}

void GuideQueue::PerformStep() {
    currentStep = steps.at(currentIndex).get();
    // Subscribed before Start, because locks and actions complete within it and the queue would
    // otherwise miss that and stall.
    currentStep->OnComplete.Subscribe(this, &GuideQueue::OnStepComplete);
    currentStep->Start();
}

void GuideQueue::OnStepComplete() {
    LeaveCurrentStep();
    if (currentIndex + 1 < std::ssize(steps)) {
        ++currentIndex;
        PerformStep();
    } else {
        Revert();
        Complete();
    }
}

void GuideQueue::LeaveCurrentStep() {
    if (currentStep) std::exchange(currentStep, nullptr)->OnComplete.Unsubscribe(this);
}

void ActionStep::Start() {
    if (action) action();
    Complete();
}

void ActionStep::Revert() {
    if (revert) revert();
}

void OnlyIfStep::Start() {
    // The answer is kept for Revert, so a step that was passed over is not undone, even if the
    // condition has changed since.
    isStepStarted = condition();
    if (!isStepStarted) return Complete();
    step->OnComplete.Subscribe(this, [this] { Complete(); });
    step->Start();
}

void OnlyIfStep::Revert() {
    if (isStepStarted) step->Revert();
}

}  // namespace tanwick::game
