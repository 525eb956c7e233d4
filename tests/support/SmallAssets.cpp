/*
 * Builds an asset folder that starts from the shipped one but has small made-up question banks.
 * The constructor links or copies what is shipped, reads the bonus levels from the copy, and then
 * writes an English and a Slovak set with the same numbering. Tests can afterwards replace or
 * change single files through Write and Edit.
 */
#include "support/SmallAssets.h"

#include <fmt/format.h>

#include <fstream>

namespace quorvex {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Choice(const std::string& question, int /*id*/) {
    return {{"question", question}, {"ans1", "right"},   {"ans2", "wrong 1"},
            {"ans3", "wrong 2"},    {"ans4", "wrong 3"}, {"ans5", "wrong 4"}};
}

json Statement(const std::string& question, int id) {
    // Odd ids are true and even ones false, so a test can tell the answer from the id.
    return {{"question", question}, {"ans", id % 2 == 1 ? "T" : "F"}};
}

json Pair(const std::string& /*question*/, int id) {
    return {{"first_part", fmt::format("{} a", id)}, {"second_part", fmt::format("{} b", id)}};
}

json Travel(const std::string& question, int /*id*/) {
    json entry;
    // The counter moves on only in the second line, after both keys of a clue have used the same
    // number.
    for (int clue = 1; const char* answer : {"Rome", "New York", "Oslo", "Lima"}) {
        entry[fmt::format("question{}", clue)] = fmt::format("{}, clue {}", question, clue);
        entry[fmt::format("ans{}", clue++)] = answer;
    }
    return entry;
}

} // namespace

SmallAssets::SmallAssets(const Sizes& sizes) {
    for (const fs::directory_entry& shipped : fs::directory_iterator(QUORVEX_SOURCE_DIR "/assets")) {
        // These two folders are copied because Write through a link would change the shipped
        // files. The questions are left out, as they are written below, and the rest is only
        // linked.
        const fs::path name = shipped.path().filename();
        if (name == "levels" || name == "texts")
            fs::copy(shipped, Path() / name);
        else if (name != "questions")
            fs::create_symlink(shipped, Path() / name);
    }

    // This reads the copy, so it has to come after the loop above.
    const json settings = json::parse(std::ifstream(Path() / "levels/bonus-levels.json"));
    std::vector<int> bonusLevels;
    for (const json& level : settings.at("nastavenia"))
        bonusLevels.push_back(level.at("level_id"));

    const auto writeSet = [&](const std::string& code, const char* language) {
        const fs::path set = fs::path("questions") / code;
        // Level 0 stands for the banks that belong to no level.
        const auto writeBank = [&](const char* kind, const std::vector<int>& levels, int count, auto makeEntry) {
            json entries = json::array();
            for (const int level : levels) {
                // Level 3 with a count of 2 gives ids 301 and 302, and level 0 gives 1 and 2. Ids
                // stay unique within a bank of consecutive levels only up to 100 entries a level.
                for (int id = 100 * level + 1; id <= 100 * level + count; ++id) {
                    json& entry = entries.emplace_back(makeEntry(fmt::format("{} {} {}", code, kind, id), id));
                    entry["id"] = id;
                    if (level > 0)
                        entry["level_id"] = level;
                }
            }
            Write(set / kind / "bank.json", json{{"otazky", std::move(entries)}}.dump());
        };
        Write(set / "set.json", json{{"jazyk", language}}.dump());
        writeBank("basic", {0}, sizes.basic, Choice);
        writeBank("travel", {0}, sizes.travel, Travel);
        writeBank("bonus-choice", bonusLevels, sizes.choices, Choice);
        writeBank("bonus-true-false", bonusLevels, sizes.statements, Statement);
        writeBank("bonus-pairs", bonusLevels, sizes.pairs, Pair);
    };
    writeSet("en", "English");
    writeSet("sk", "Slovak");
}

void SmallAssets::Write(const fs::path& file, const std::string& text) const {
    fs::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file) << text;
}

void SmallAssets::Edit(const fs::path& file, const std::function<void(json&)>& change) const {
    // The whole file is read before Write truncates it. A file that is absent or not JSON throws
    // here and nothing is written.
    json asset = json::parse(std::ifstream(Path() / file));
    change(asset);
    Write(file, asset.dump());
}

} // namespace quorvex
