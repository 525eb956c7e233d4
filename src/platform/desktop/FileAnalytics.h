#pragma once

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/Console.h"

#include <filesystem>

namespace quorvex {

/// Analytics that never leave the machine: one JSON line an event, in a file that sheds its older half when full.
class FileAnalytics : public Analytics {
public:
    static constexpr std::size_t sizeBound = std::size_t{256} * 1024;

    FileAnalytics(std::filesystem::path file, std::filesystem::path privacyPage, const Clock& clock, Console& console)
        : file(std::move(file)), privacyPage(std::move(privacyPage)), clock(clock), console(console) {}

    /// An event that cannot be written is lost, and the game goes on.
    void CustomEvent(const std::string& name, const Parameters& parameters) override;
    void FetchPrivacyUrl(TextCallback onSuccess, TextCallback onFailure) override;

private:
    void Append(const std::string& line) const;

    std::filesystem::path file;
    std::filesystem::path privacyPage;
    const Clock& clock;
    Console& console;
    bool complained = false;
};

} // namespace quorvex
