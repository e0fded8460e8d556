#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/transform.h"

namespace tanwick {

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a transform, components and children, all of which it owns.
class GameObject final : public Owner {
public:
    /// The children in order, as references. Adding or moving a child ends a loop over them; destroying does not.
    class ChildRange {
    public:
        using List = std::vector<std::unique_ptr<GameObject>>;
        struct Iterator {
            GameObject& operator*() const { return **at; }
            void operator++() { ++at; }
            bool operator==(const Iterator&) const = default;
            List::const_iterator at;
        };

        explicit ChildRange(const List& list) : list(list) {}
        Iterator begin() const { return {list.begin()}; }
        Iterator end() const { return {list.end()}; }

    private:
        const List& list;
    };

    /// Makes the root of a scene. Everything else comes from `AddChild` or `Instantiate`.
    explicit GameObject(std::string name);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from below the scene's root down to this object, with slashes between them.
    std::string Path() const;
    Transform& transform() const { return *placement; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// The object is removed at the end of the frame and works until then. Destroying twice is harmless.
    void Destroy();
    /// True once this object or an ancestor is going to be removed.
    bool IsDestroying() const { return doomed || (parent && parent->IsDestroying()); }

    // Hierarchy

    template <std::derived_from<Transform> Placement = Transform>
    GameObject& AddChild(std::string childName, bool active = true) {
        auto child = std::make_unique<GameObject>(std::move(childName));
        if constexpr (!std::is_same_v<Placement, Transform>) child->placement = std::make_unique<Placement>(*child);
        child->activeSelf = active;
        return Adopt(std::move(child));
    }

    /// Adds a child with the same kind of transform as this object: on a canvas, a rectangle.
    GameObject& AddSimilarChild(std::string childName, bool active = true);

    /// Null for the root of a scene.
    GameObject* Parent() const { return parent; }
    /// Keeps the local position, rotation and scale.
    void SetParent(GameObject& newParent);
    bool IsAncestorOf(const GameObject& other) const;
    ChildRange Children() const { return ChildRange(children); }
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means last.
    void SetSiblingIndex(int index);

    /// The first descendant of that name, depth first.
    GameObject* Find(std::string_view descendantName, Search search = Search::ActiveOnly) const;

    // Components. T may be a base class or an interface.

    /// On an active object the component is woken and enabled before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        InjectionPoints injection;
        auto made = injection.Make<T>(std::forward<Args>(args)...);
        T& component = *made;
        Attach(std::move(made), std::move(injection), ListsWantedBy<T>());
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        if (T* match = GetComponent<T>()) return *match;
        FailMissing(TypeId::Of<T>());
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* match = GetComponent<T>()) return match;
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }

    /// On this object or a descendant, depth first. `ActiveOnly` passes over children that are switched off.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = GetComponent<T>()) return match;
        for (const auto& child : children) {
            if (!child->IsSearched(search)) continue;
            if (T* match = child->GetComponentInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Visit(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) matches.push_back(match);
        });
        return matches;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void EndLife() override;

private:
    friend class SceneManager;

    // A hook that T overrides privately cannot be named here, which counts as overridden too.
    template <class T>
    static std::uint8_t ListsWantedBy() {
        using Inherited = void (Component::*)();
        const bool updates = !requires { requires std::is_same_v<decltype(&T::Update), Inherited>; };
        const bool updatesLate = !requires { requires std::is_same_v<decltype(&T::LateUpdate), Inherited>; };
        return (updates ? HookList::kUpdate : 0) | (updatesLate ? HookList::kLateUpdate : 0);
    }

    bool IsSearched(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach();
    void Attach(std::unique_ptr<Component> component, InjectionPoints injection, std::uint8_t wantedLists);
    void Visit(Search search, const std::function<void(Component&)>& visit) const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    [[noreturn]] void FailMissing(TypeId type) const;

    std::string name;
    GameObject* parent = nullptr;
    std::unique_ptr<Transform> placement;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
};

/// Builds one copy of something: names the given empty object, fills it and answers its main component.
/// The object is inactive meanwhile, so no hook runs before everything is wired.
template <class T = GameObject>
using Template = std::function<T&(GameObject&)>;

/// A copy that runs no hook until the caller activates it.
template <class Builder>
auto& InstantiateInactive(const Builder& build, GameObject& parent) {
    GameObject& copy = parent.AddSimilarChild("Object", false);
    try {
        return build(copy);
    } catch (...) {
        copy.Destroy();
        throw;
    }
}

inline GameObject& ObjectOf(GameObject& object) {
    return object;
}
inline GameObject& ObjectOf(const Component& component) {
    return component.gameObject();
}

/// An active copy, without injection; the container makes injected ones.
template <class Builder>
auto& Instantiate(const Builder& build, GameObject& parent) {
    auto& made = InstantiateInactive(build, parent);
    ObjectOf(made).SetActive(true);
    return made;
}

}  // namespace tanwick
