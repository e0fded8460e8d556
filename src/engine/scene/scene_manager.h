#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace tanwick {

/// A scene that is being loaded in the background.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string name;
    /// Stops at `kReady` while activation is held, and is 1 once the scene has replaced the current one.
    float progress = 0;
    bool allowActivation = true;
};

/// Owns the current scene and the objects that outlive it, and runs their hooks.
class SceneManager {
public:
    /// Fills the scene's root, which is inactive meanwhile.
    using Builder = std::function<void(GameObject& root)>;

    SceneManager();

    void Register(std::string name, Builder builder);
    /// Replaces the current scene at the end of the frame.
    void Load(std::string_view name);
    std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);

    /// Empty before the first scene.
    const std::string& ActiveName() const { return root->Name(); }
    /// The parent of the current scene's top-level objects. As an owner it stands for the scene.
    GameObject& Root() const { return *root; }
    /// The parent of the objects that are kept across scenes.
    GameObject& Persistent() const { return *persistent; }

    /// These search the current scene, then what is kept across scenes.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        T* found = root->GetComponentInChildren<T>(search);
        return found ? found : persistent->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> found = root->GetComponentsInChildren<T>(search);
        for (T* kept : persistent->GetComponentsInChildren<T>(search)) found.push_back(kept);
        return found;
    }

    // The passes of a frame, for the application.
    void RunStartHooks() { starts.Run(); }
    void RunUpdates() { updates.Run(); }
    void RunLateUpdates() { lateUpdates.Run(); }
    void FlushDestroyed();
    void ActivatePendingScene();
    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    /// Ends the current scene and the kept objects.
    void Shutdown();

    /// Raised just before the current scene makes way for another.
    Event<> SceneEnding;

private:
    friend class Component;
    friend class GameObject;

    void Enlist(Component& component);
    void DestroyLater(GameObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    static void RunEndHooks(GameObject& object);
    void ReplaceRoot(std::unique_ptr<GameObject>& old, std::string name);

    std::map<std::string, Builder, std::less<>> builders;
    std::unique_ptr<GameObject> persistent = std::make_unique<GameObject>("Persistent");
    std::unique_ptr<GameObject> root = std::make_unique<GameObject>("");
    std::shared_ptr<SceneLoad> pending;
    HookList starts{HookList::kStart};
    HookList updates{HookList::kUpdate};
    HookList lateUpdates{HookList::kLateUpdate};
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

inline SceneManager& Scenes() {
    return Global<SceneManager>();
}

}  // namespace tanwick
