#pragma once

#include "platform/Event.h"

#include <string>

namespace quorvex {

/// The player's profile with the platform, which keeps achievements by their titles.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool IsSignedIn() = 0;
    /// Starts the platform's sign-in, which may take a while and may fail.
    virtual void SignIn() = 0;
    virtual void SignOut() = 0;

    /// `unlockAnswered` follows later.
    virtual void Unlock(const std::string& title) = 0;

    /// The title, and whether the services took it.
    Event<const std::string&, bool> unlockAnswered;
};

} // namespace quorvex
