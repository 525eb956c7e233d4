#pragma once

#include "persistence/KeyValueTable.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The store of the player's economy and timers, under the keys of `SessionData`.
class DatabasePlayerManager : public Singleton<DatabasePlayerManager> {
public:
    /// Gives every first-start key that is absent or empty its value.
    DatabasePlayerManager();

    std::string GetPlayerData(std::string_view key) const { return data.Get(key); }
    void UpdatePlayerData(std::string_view key, std::string_view value) { data.Set(key, value); }
    void ResetPlayerProgress() { data.DeleteRows(); }

private:
    DatabaseFile file;
    KeyValueTable data;
};

} // namespace quorvex
