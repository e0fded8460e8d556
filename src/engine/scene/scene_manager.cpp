/*
 * Builds scenes under a root object, swaps that root when another scene is due, and removes
 * destroyed objects in a batch. Load requests and destructions are only noted when made;
 * `ActivatePendingScene` and `FlushDestroyed` carry them out later. Both removal paths keep one
 * order: destroy hooks first, then the end of life, then a sweep of the task scheduler, and only
 * then is the memory freed.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace tanwick {

SceneManager::SceneManager() {
    Global<TaskScheduler>().ambientOwner = root->Life();
}

void SceneManager::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void SceneManager::Load(std::string_view name) {
    // Starting at `kReady` rather than 0 lets the next `ActivatePendingScene` activate the scene
    // in its first pass.
    LoadAsync(name)->progress = SceneLoad::kReady;
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    if (!builders.contains(name)) throw std::logic_error(fmt::format("There is no scene \"{}\"", name));
    // A second request before activation replaces the first, whose handle then never reaches 1.
    pending = std::make_shared<SceneLoad>(SceneLoad{.name = std::string(name)});
    return pending;
}

GameObject* SceneManager::Find(std::string_view name) const {
    GameObject* found = root->Find(name);
    return found ? found : persistent->Find(name);
}

void SceneManager::Enlist(Component& component) {
    starts.AddIfWanted(component);
    updates.AddIfWanted(component);
    lateUpdates.AddIfWanted(component);
}

void SceneManager::FlushDestroyed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return;

    // The hooks may destroy more, so nothing ends until all of them have run.
    for (std::size_t object = 0, component = 0; object < doomedObjects.size() || component < doomedComponents.size();) {
        // Sizes and indices are checked anew each round, so entries added by a hook are still
        // reached, components before objects.
        if (component < doomedComponents.size()) {
            if (Component* doomed = doomedComponents[component++].Get()) doomed->RunDestroyHook();
        } else if (GameObject* doomed = doomedObjects[object++].Get()) {
            RunEndHooks(*doomed);
        }
    }

    // Takes over ownership, so that the removed objects stay allocated until `Sweep` is done.
    std::vector<std::unique_ptr<Owner>> remains;
    for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
        if (!doomed) continue;
        auto& components = doomed->gameObject().components;
        const auto place = std::ranges::find(components, doomed.Get(), &std::unique_ptr<Component>::get);
        remains.push_back(std::move(*place));
        components.erase(place);
        remains.back()->EndLife();
    }
    for (const Ref<GameObject>& doomed : std::exchange(doomedObjects, {})) {
        if (!doomed) continue;
        remains.push_back(doomed->Detach());
        remains.back()->EndLife();
    }
    Global<TaskScheduler>().Sweep();
}

void SceneManager::ActivatePendingScene() {
    if (!pending) return;
    // A scene is built by code, so there is nothing to fetch: a background load is ready after one frame.
    const bool wasReady = std::exchange(pending->progress, SceneLoad::kReady) == SceneLoad::kReady;
    if (!wasReady || !pending->allowActivation) return;

    // Cleared before handlers and the builder run, so that a load they request stays pending for a
    // later pass.
    const std::shared_ptr<SceneLoad> load = std::exchange(pending, nullptr);
    SceneEnding.Raise();
    ReplaceRoot(root, load->name);
    root->SetActive(false);
    Guarded([&] { builders.at(load->name)(*root); });
    root->SetActive(true);
    load->progress = 1;
}

void SceneManager::NotifyFocus(bool hasFocus) {
    for (Component* component : FindComponents<Component>()) {
        if (component->awake) Guarded([&] { component->OnApplicationFocus(hasFocus); });
    }
}

void SceneManager::NotifyQuit() {
    for (Component* component : FindComponents<Component>()) {
        if (component->awake) Guarded([&] { component->OnApplicationQuit(); });
    }
}

void SceneManager::Shutdown() {
    ReplaceRoot(root, "");
    ReplaceRoot(persistent, "Persistent");
}

void SceneManager::RunEndHooks(GameObject& object) {
    object.doomed = true;
    object.SetActive(false);
    // The line above has just deactivated the object, so a search for active components only would
    // not do.
    for (Component* component : object.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        component->RunDestroyHook();
    }
}

void SceneManager::ReplaceRoot(std::unique_ptr<GameObject>& old, std::string name) {
    RunEndHooks(*old);
    old->EndLife();
    Global<TaskScheduler>().Sweep();
    old = std::make_unique<GameObject>(std::move(name));
    // The scheduler's ambient owner must follow the new scene root; when `persistent` is replaced,
    // this sets the same owner again.
    Global<TaskScheduler>().ambientOwner = root->Life();
}

}  // namespace tanwick
