/*
 * Reads and writes single preferences through typed handles. Each call goes to Prefs() under the
 * handle's key, and the handle's type picks the integer or string call at compile time. Flags take
 * a detour through PlayerPrefsExtension.
 */
#include "game/foundation/prefs/pref.h"

#include <type_traits>

#include "engine/host/preferences.h"

namespace tanwick::game {

bool PlayerPrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    return Prefs().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsExtension::SetBool(std::string_view key, bool state) {
    Prefs().SetInt(key, state ? 1 : 0);
}

template <class T>
T Pref<T>::Value() const {
    if constexpr (std::is_same_v<T, bool>) {
        return PlayerPrefsExtension::GetBool(key, defaultValue);
    } else if constexpr (std::is_same_v<T, int>) {
        return Prefs().GetInt(key, defaultValue);
    } else {
        return Prefs().GetString(key, defaultValue);
    }
}

template <class T>
void Pref<T>::SetValue(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
        PlayerPrefsExtension::SetBool(key, value);
    } else if constexpr (std::is_same_v<T, int>) {
        Prefs().SetInt(key, value);
    } else {
        Prefs().SetString(key, value);
    }
}

template <class T>
bool Pref<T>::IsSet() const {
    return Prefs().Has(key);
}

template <class T>
void Pref<T>::Delete() const {
    Prefs().Delete(key);
}

// The template bodies live in this source file, so a handle of another type would fail to link
// until it is instantiated here.
template class Pref<bool>;
template class Pref<int>;
template class Pref<std::string>;

}  // namespace tanwick::game
