#pragma once

#include "engine/scene/component.h"
#include "game/guides/steps/guide_queue.h"

namespace tanwick::game {

class UIHierarchyProvider;

/// One guide of the tutorial. It does nothing until it is started; then it builds its queue of steps, and runs it as
/// soon as no window is open.
class BaseGuideBehaviour : public Component {
public:
    /// At most once.
    virtual void StartGuide();
    /// Ends it at once, undoing every step that has started.
    virtual void Skip();

    Event<> OnStarted;
    Event<> OnEnded;

protected:
    virtual QueuePtr GenerateQueue() = 0;
    virtual void OnStart() {}
    /// Every step has been reverted by then.
    virtual void OnEnd() {}
    virtual void OnDeInit() {}

    Inject<UIHierarchyProvider> uiHierarchyProvider;

private:
    void OnDestroy() override { OnDeInit(); }
    void End();

    /// Kept after the end, which comes from inside one of its steps.
    QueuePtr guideQueue;
};

}  // namespace tanwick::game
