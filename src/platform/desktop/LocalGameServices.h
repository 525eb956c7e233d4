#pragma once

#include "platform/GameServices.h"
#include "platform/desktop/Agenda.h"
#include "platform/desktop/JsonFile.h"

#include <set>

namespace quorvex {

/// Game services with one profile, kept in a file. A change that cannot be saved does not happen.
class LocalGameServices : public GameServices {
public:
    LocalGameServices(std::filesystem::path path, Agenda& agenda, Console& console);

    bool IsSignedIn() override { return profile.signedIn; }
    void SignIn() override { Adopt({true, profile.unlocked}); }
    void SignOut() override { Adopt({false, profile.unlocked}); }

    void Unlock(const std::string& title) override;

private:
    struct Profile {
        bool signedIn = false;
        std::set<std::string> unlocked;

        friend bool operator==(const Profile&, const Profile&) = default;
    };

    static Profile ProfileOf(const nlohmann::json& saved);
    bool Adopt(Profile changed);

    std::filesystem::path file;
    Agenda& agenda;
    Console& console;
    Profile profile;
};

} // namespace quorvex
