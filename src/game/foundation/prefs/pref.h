#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace tanwick::game {

/// The preferences keep a flag as the integer 1 or 0.
namespace PlayerPrefsExtension {

bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool state);

}  // namespace PlayerPrefsExtension

/// A handle on one key of the preferences. It caches nothing, so all handles on a key agree.
template <class T>
class Pref {
public:
    explicit Pref(std::string key, T defaultValue = {}) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}

    const std::string& Key() const { return key; }
    T Value() const;
    void SetValue(const T& value) const;
    bool IsSet() const;
    void Delete() const;

private:
    std::string key;
    T defaultValue;
};

using BoolPref = Pref<bool>;
using IntPref = Pref<int>;
using StringPref = Pref<std::string>;

}  // namespace tanwick::game
