/*
 * Keeps a player's sign-in state and unlocked titles in memory and in a JSON file. A change is
 * made on a copy, which Adopt takes over only once it is saved.
 */
#include "platform/desktop/LocalGameServices.h"

#include "platform/Errors.h"

namespace quorvex {

LocalGameServices::LocalGameServices(std::filesystem::path path, Agenda& agenda, Console& console)
    : file(std::move(path)), agenda(agenda), console(console) {
    // The test is the conversion itself, run once as a trial. It captures nothing, as
    // LoadSavedObject takes a plain function pointer.
    const auto isProfile = [](const nlohmann::json& saved) { return Attempt([&] { ProfileOf(saved); }); };
    profile = ProfileOf(LoadSavedObject(file, isProfile, console));
}

void LocalGameServices::Unlock(const std::string& title) {
    Profile changed = profile;
    changed.unlocked.insert(title);
    // When nobody is signed in, nothing is saved and the answer is false.
    const bool taken = profile.signedIn && Adopt(std::move(changed));
    agenda.Post([this, title, taken] { unlockAnswered.Raise(title, taken); });
}

LocalGameServices::Profile LocalGameServices::ProfileOf(const nlohmann::json& saved) {
    // Absent keys take the defaults, but a value of the wrong type throws, which marks the file as
    // damaged.
    return {saved.value("signedIn", false), saved.value("unlocked", std::set<std::string>())};
}

bool LocalGameServices::Adopt(Profile changed) {
    try {
        // Unlocking a title twice changes nothing, so it succeeds without a write.
        if (changed != profile)
            SaveObject(file, {{"signedIn", changed.signedIn}, {"unlocked", changed.unlocked}});
        profile = std::move(changed);
        return true;
    } catch (const StorageError& error) {
        console.WriteLine(error.what());
        return false;
    }
}

} // namespace quorvex
