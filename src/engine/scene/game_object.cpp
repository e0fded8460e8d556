/*
 * Builds and changes the tree of scene objects, in which a parent owns its children, and carries
 * activity down it. Adding, moving and switching objects go through `RefreshActivity`, which
 * settles the flags of the branch and then lets the affected components run their hooks. Removal
 * is left to the scene manager: `Destroy` marks the object and hands it over.
 */
#include "engine/scene/game_object.h"

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/scene/scene_manager.h"

namespace tanwick {
namespace {

/// The lists of components whose activity is changing, kept so that turning objects on and off allocates nothing.
/// One for each change under way, since a hook may start another; a deque leaves those in use where they are.
struct ActivityLists {
    std::deque<std::vector<Component*>> lists;
    std::size_t inUse = 0;
};

// Holds the next free list for its lifetime. Borrowings must end in reverse order, since giving
// back merely lowers the count: a change started by a hook takes the second list and returns it
// before the first.
class BorrowedList {
public:
    explicit BorrowedList(ActivityLists& pool) : pool(pool) {
        if (pool.inUse == pool.lists.size()) pool.lists.emplace_back();
        list = &pool.lists[pool.inUse++];
        list->clear();
    }
    BorrowedList(const BorrowedList&) = delete;
    BorrowedList& operator=(const BorrowedList&) = delete;
    ~BorrowedList() { --pool.inUse; }

    std::vector<Component*>& Get() { return *list; }

private:
    ActivityLists& pool;
    std::vector<Component*>* list;
};

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)), placement(std::make_unique<Transform>(*this)) {}

// Under a root Main, an object B below A gives A/B; the root itself gives Main.
std::string GameObject::Path() const {
    return parent && parent->parent ? parent->Path() + '/' + name : name;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    RefreshActivity();
    placement->OnHierarchyChanged();
}

void GameObject::Destroy() {
    if (!parent) throw std::logic_error("A scene's root ends only with its scene");
    if (!std::exchange(doomed, true)) Scenes().DestroyLater(*this);
}

GameObject& GameObject::AddSimilarChild(std::string childName, bool active) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    child->placement = placement->MakeSimilar(*child);
    child->activeSelf = active;
    return Adopt(std::move(child));
}

void GameObject::SetParent(GameObject& newParent) {
    // Moving an object under itself or a descendant would cut the branch off from the tree, as a
    // loop of owners.
    if (!parent || &newParent == this || IsAncestorOf(newParent)) {
        throw std::logic_error(fmt::format("{} cannot be moved under {}", name, newParent.name));
    }
    newParent.Adopt(Detach());
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    return other.parent && (other.parent == this || IsAncestorOf(*other.parent));
}

int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    // Among A, B, C, D, moving A to 2 gives B, C, A, D, and moving D to 1 gives A, D, B, C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    placement->OnHierarchyChanged();
}

GameObject* GameObject::Find(std::string_view descendantName, Search search) const {
    for (const auto& child : children) {
        // A child that is passed over hides its descendants too, even those whose own flag is on.
        if (!child->IsSearched(search)) continue;
        if (child->name == descendantName) return child.get();
        if (GameObject* found = child->Find(descendantName, search)) return found;
    }
    return nullptr;
}

void GameObject::EndLife() {
    for (const auto& component : components) component->EndLife();
    for (const auto& child : children) child->EndLife();
    Owner::EndLife();
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    adopted.placement->Invalidate();
    adopted.placement->OnHierarchyChanged();
    // Comes last, because hooks may run here and must find the child linked and its transform
    // invalidated.
    adopted.RefreshActivity();
    return adopted;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // Told while the parent is still known. Activity is left alone until the object is adopted
    // again, so a move between two active parents runs neither `OnDisable` nor `OnEnable`.
    placement->OnHierarchyChanged();
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void GameObject::Attach(std::unique_ptr<Component> component, InjectionPoints injection, std::uint8_t wantedLists) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    attached.injection = std::move(injection);
    attached.wantedLists = wantedLists;
    // Reads the object's activity, so the owner must be set by now.
    attached.Refresh();
}

void GameObject::Visit(Search search, const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) {
        if (child->IsSearched(search)) child->Visit(search, visit);
    }
}

void GameObject::RefreshActivity() {
    // Every flag below is settled before the first hook runs, so a hook sees the hierarchy as it will be.
    BorrowedList borrowed(Global<ActivityLists>());
    std::vector<Component*>& affected = borrowed.Get();
    SpreadActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // A child's state follows from its own flag and its parent's state, so where an object is
    // unchanged its branch is too. A child already switched off is skipped when its parent goes
    // off.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        // Routines are cancelled while the flags spread, before `OnDisable` runs on the affected
        // components.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActivity(affected);
}

void GameObject::FailMissing(TypeId type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), type.Name()));
}

}  // namespace tanwick
