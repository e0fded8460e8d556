#pragma once

#include <cstdint>

#include "engine/async/task.h"
#include "engine/core/injection.h"
#include "engine/core/owner.h"

namespace tanwick {

class GameObject;
class Transform;

/// A behaviour of a scene object, which owns it. The constructor only stores its arguments: the object is not
/// known there yet. What a hook throws is logged, and the frame goes on.
class Component : public Owner {
public:
    GameObject& gameObject() const { return *object; }
    Transform& transform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Disables the component now and removes it at the end of the frame.
    void Destroy();

    /// Makes `task` stop also when the object is deactivated, and answers it.
    Task<> StartRoutine(const Task<>& task);
    void StopAllRoutines() { routines.Renew(); }

    /// Once, when the object first becomes active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame spent enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after `Awake`, and while all that is destroyed along with it is still alive.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    /// For the container.
    InjectionPoints& Injection() { return injection; }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class HookList;

    /// Brings the hooks up to date with the flags of the component and its object.
    void Refresh();
    void RunDestroyHook();

    GameObject* object = nullptr;
    InjectionPoints injection;
    CancellationSource routines;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool destroyHookRan = false;
    /// One bit for each `HookList`: those it belongs on while it runs, and those it is on.
    std::uint8_t wantedLists = 0;
    std::uint8_t joinedLists = 0;
};

}  // namespace tanwick
