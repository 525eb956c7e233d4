#pragma once

#include "support/TemporaryFolder.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace quorvex {

/// An assets folder with small, predictable question banks in "en" and "sk". All else in it is the game's own.
///
/// Each kind is one file, such as "questions/en/basic/bank.json". Ids count from 1, and in bonus level n from 100 n
/// + 1. A question reads "en basic 7", its right answer "right" and the others "wrong 1" to "wrong 4". Statements with
/// odd ids are true. Pair 101 is "101 a" and "101 b". Every travel question spells "Rome", "New York", "Oslo" and
/// "Lima".
class SmallAssets {
public:
    struct Sizes {
        int basic = 10;
        int travel = 3;
        // For each of the game's bonus levels.
        int choices = 2;
        int statements = 2;
        int pairs = 12;
    };

    SmallAssets() : SmallAssets(Sizes{}) {}
    explicit SmallAssets(const Sizes& sizes);

    const std::filesystem::path& Path() const { return folder.Path(); }

    // Change a file under "questions", "levels" or "texts".
    void Write(const std::filesystem::path& file, const std::string& text) const;
    void Edit(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& change) const;

private:
    TemporaryFolder folder;
};

} // namespace quorvex
