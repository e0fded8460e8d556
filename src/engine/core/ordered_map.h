#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace tanwick {

/// A map that is walked in the order of insertion and searched by hash. Values never move, and adding or removing
/// other entries does not disturb a loop over it. Text keys are looked up without being copied.
template <class Key, class Value>
class OrderedMap {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool Empty() const { return entries.empty(); }
    bool Contains(const KeyView& key) const { return index.contains(key); }

    Value* Find(const KeyView& key) { return Lookup(key); }
    const Value* Find(const KeyView& key) const { return Lookup(key); }
    /// Throws when the key is absent.
    Value& At(const KeyView& key) { return Require(key); }
    const Value& At(const KeyView& key) const { return Require(key); }

    /// Makes the value from `args`. Answers false, and changes nothing, when the key is there already.
    template <class... Args>
    bool Add(const KeyView& key, Args&&... args) {
        if (Contains(key)) return false;
        entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        index.emplace(entries.back().first, std::prev(entries.end()));
        return true;
    }

    /// A key that is there already keeps its place.
    Value& Set(const KeyView& key, Value value) {
        if (Value* found = Find(key)) return *found = std::move(value);
        Add(key, std::move(value));
        return entries.back().second;
    }

    Value& operator[](const KeyView& key) {
        if (Value* found = Find(key)) return *found;
        Add(key);
        return entries.back().second;
    }

    bool Remove(const KeyView& key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const auto entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    Value* Lookup(const KeyView& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value& Require(const KeyView& key) const {
        if (Value* found = Lookup(key)) return *found;
        if constexpr (std::is_same_v<Key, std::string>) throw std::out_of_range("No entry for " + std::string(key));
        throw std::out_of_range("No entry for the key");
    }

    std::list<Entry> entries;
    /// A text key here views the one in `entries`.
    std::unordered_map<KeyView, typename std::list<Entry>::iterator> index;
};

}  // namespace tanwick
