#pragma once

#include "engine/core/event.h"
#include "engine/core/type_id.h"
#include "game/foundation/prefs/user_data_provider.h"
#include "game/guides/guide_manager.h"

namespace tanwick {
class GameObject;
}

namespace tanwick::game {

class BaseGuideBehaviour;
class GameLevelService;
class GuideTemplates;

/// The gate of one guide: it holds the guide's object, starts it once and records its completion.
class IGuideInvoker : public Owner {
public:
    virtual GuidesType Type() const = 0;
    /// Not complete, not started before, and on the level of the tutorial.
    virtual bool CanStart() const = 0;
    virtual bool StartGuide() = 0;
    virtual bool IsGuideStarted() const = 0;
    virtual bool IsGuideComplete() const = 0;
    /// Null once the guide has run.
    virtual GameObject* GuideObject() const = 0;
    virtual void Skip() = 0;

    Event<> Complete;
};

/// The invokers differ in nothing but their `Kind`.
class GuideInvoker final : public IGuideInvoker {
public:
    struct Kind {
        GuidesType type;
        /// The class of the guide, by which its template is found.
        TypeId guide;
        BoolPref TutorialUserDataProvider::* flag;
    };

    GuideInvoker(const Kind& kind, Container& container, const GuideTemplates& guideTemplates,
                 const GameLevelService& gameLevelService, UserDataProvider& userDataProvider);

    GuidesType Type() const override { return type; }
    bool CanStart() const override { return IsGuideAllowed() && !isGuidStarted && guide; }
    bool StartGuide() override;
    bool IsGuideStarted() const override { return isGuidStarted; }
    bool IsGuideComplete() const override;
    GameObject* GuideObject() const override;
    void Skip() override;

private:
    /// The cycled index of the only level that has guides.
    static constexpr int StartGuideInLevel() { return 0; }

    bool IsGuideAllowed() const;
    void OnEnded();

    GuidesType type;
    BoolPref& prefName;
    const GameLevelService& gameLevelService;
    Ref<BaseGuideBehaviour> guide;
    bool isGuidStarted = false;
};

}  // namespace tanwick::game
