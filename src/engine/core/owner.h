#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tanwick {

/// Tells whether an `Owner` is still alive, without keeping it so. A default-made one never ends.
class Lifeline {
public:
    Lifeline() = default;

    bool Alive() const { return slot == kForever || generations[slot] == generation; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Owner;
    static constexpr std::uint32_t kForever = UINT32_MAX;

    static Lifeline Begin();
    void Cut() const;

    // A slot is reused with the next generation, so the table is as large as the most owners alive at once.
    static inline constinit std::vector<std::uint32_t> generations;
    static inline constinit std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot = kForever;
    std::uint32_t generation = 0;
};

/// The base of everything that subscribes, runs tasks, is tweened or is pointed at by a `Ref`.
/// All of that stops by itself when the owner ends, at the latest in its destructor.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { life.Cut(); }

    Lifeline Life() const { return life; }

    /// Ends the life ahead of the destructor. For whoever holds the memory: the scene, the container.
    virtual void EndLife() { life.Cut(); }

private:
    Lifeline life = Lifeline::Begin();
};

/// Points at an `Owner`, or at an interface of one, and reads as empty once that has ended.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : target(&target), life(LifeOf(target)) {}
    Ref(T* target) : target(target), life(target ? LifeOf(*target) : Lifeline{}) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws when empty.
    T& operator*() const {
        if (T* alive = Get()) return *alive;
        throw std::logic_error("Use of an empty reference: its target is unset or destroyed");
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Lifeline LifeOf(const T& target) {
        if constexpr (std::is_base_of_v<Owner, T>) {
            return target.Life();
        } else {
            return dynamic_cast<const Owner&>(target).Life();
        }
    }

    T* target = nullptr;
    Lifeline life;
};

}  // namespace tanwick
