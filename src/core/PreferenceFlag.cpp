/*
 * Reads a flag from the preferences once and writes each change through, so that Get needs no
 * lookup.
 */
#include "core/PreferenceFlag.h"

#include "platform/Platform.h"

namespace quorvex {

PreferenceFlag::PreferenceFlag(std::string key, bool defaultValue) : key(std::move(key)), value(defaultValue) {
    const Preferences& preferences = Device().preferences;
    // A missing key is stored at once, so a default changed later does not affect it.
    if (preferences.HasKey(this->key))
        value = preferences.GetInt(this->key) != 0;
    else
        Set(defaultValue);
}

void PreferenceFlag::Set(bool newValue) {
    value = newValue;
    Device().preferences.SetInt(key, value ? 1 : 0);
    Device().preferences.Save();
}

} // namespace quorvex
