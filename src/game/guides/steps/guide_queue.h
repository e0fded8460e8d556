#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace tanwick::game {

/// One thing that a guide does and later undoes. A lock or a pointer completes within `Start` and stays in force
/// until `Revert`; a wait completes later.
class IGuideStep : public Owner {
public:
    virtual void Start() = 0;
    /// Once, after `Start`, whether or not the step has completed.
    virtual void Revert() = 0;

    Event<IGuideStep&> OnComplete;

protected:
    void Complete() { OnComplete.Raise(*this); }
};

using StepPtr = std::unique_ptr<IGuideStep>;

/// Runs its steps one after another. After the last it reverts them all, last first, and only then completes: what a
/// step locks or shows lasts to the end of the queue that holds it.
class GuideQueue final : public IGuideStep {
public:
    explicit GuideQueue(std::vector<StepPtr> steps) : steps(std::move(steps)) {}

    /// Before `Start` only.
    void Prepend(StepPtr step);
    void Start() override;
    /// Does nothing the second time, nor once the queue has completed.
    void Revert() override;

private:
    void PerformStep();
    void OnStepComplete();
    void LeaveCurrentStep();

    std::vector<StepPtr> steps;
    int currentIndex = 0;
    IGuideStep* currentStep = nullptr;
};

using QueuePtr = std::unique_ptr<GuideQueue>;

template <class Kind, class... Args>
StepPtr Step(Args&&... args) {
    return std::make_unique<Kind>(std::forward<Args>(args)...);
}

template <class... Steps>
QueuePtr Queue(Steps... steps) {
    std::vector<StepPtr> list;
    (list.push_back(std::move(steps)), ...);
    return std::make_unique<GuideQueue>(std::move(list));
}

/// Runs a piece of the guide's own code, and at the end of the queue its undo. Either may be empty.
class ActionStep final : public IGuideStep {
public:
    explicit ActionStep(std::function<void()> action, std::function<void()> revert = {})
        : action(std::move(action)), revert(std::move(revert)) {}

    void Start() override;
    void Revert() override;

private:
    std::function<void()> action;
    std::function<void()> revert;
};

/// Runs a step if a condition holds when its turn comes, and passes over it otherwise.
class OnlyIfStep final : public IGuideStep {
public:
    OnlyIfStep(std::function<bool()> condition, StepPtr step)
        : condition(std::move(condition)), step(std::move(step)) {}

    void Start() override;
    void Revert() override;

private:
    std::function<bool()> condition;
    StepPtr step;
    bool isStepStarted = false;
};

}  // namespace tanwick::game
