#pragma once

#include <string>

namespace quorvex {

/// A small key-value store that survives restarts.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    /// A key that is missing or holds the other type reads as 0 or as the empty text.
    virtual int GetInt(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    /// Makes the changes so far last, or throws a `StorageError`.
    virtual void Save() = 0;
};

} // namespace quorvex
