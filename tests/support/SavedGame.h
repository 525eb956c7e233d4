#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

/// The seven files of a data folder as an outside program sees them, for setting up a save and looking into it.
/// Their tables must be there already: start the game once first.
class SavedGame {
public:
    enum File { Player, Achievements, Statistics, AnswerLog, BasicProgress, SpecialProgress, Stars };
    static constexpr std::array allFiles{Player,        Achievements,    Statistics, AnswerLog,
                                         BasicProgress, SpecialProgress, Stars};

    explicit SavedGame(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

    std::filesystem::path PathOf(File file) const;

    /// Runs any number of statements.
    void Run(File file, const std::string& sql) const;
    /// The rows of a query, each with its cells joined by '|'.
    std::vector<std::string> Rows(File file, const std::string& query) const;
    /// All rows of a table, such as "STARS", in the order they were added.
    std::vector<std::string> Table(const std::string& name) const;

    // A value of PDATA, ASTDATA or ALTDATA; the empty text for an absent key.
    std::string Value(const std::string& key, const std::string& table = "PDATA") const;
    void SetValue(const std::string& key, const std::string& value, const std::string& table = "PDATA") const;

    // Another program's hold on a file, which lasts as long as the result does.
    using Hold = std::shared_ptr<void>;
    /// Nobody else can read or write.
    [[nodiscard]] Hold Lock(File file) const;
    /// Others can read and run their statements, but not commit them.
    [[nodiscard]] Hold BlockCommits(File file) const;

    // The file as mere bytes.
    std::string Bytes(File file) const;
    void Overwrite(File file, std::string_view bytes) const;
    void Delete(File file) const { std::filesystem::remove(PathOf(file)); }

private:
    Hold HoldOpen(File file, const std::string& sql) const;

    std::filesystem::path dataFolder;
};

} // namespace quorvex
