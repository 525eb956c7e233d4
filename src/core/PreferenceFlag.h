#pragma once

#include <string>

namespace quorvex {

/// A yes or no that is kept in the preferences as 1 or 0 and saved at every change.
class PreferenceFlag {
public:
    /// Reads the key, or writes the default when it is missing.
    PreferenceFlag(std::string key, bool defaultValue);

    bool Get() const { return value; }
    void Set(bool newValue);

private:
    std::string key;
    bool value;
};

} // namespace quorvex
