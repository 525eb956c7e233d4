#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace quorvex {

/// The right answers of every language, read straight from the question files and looked up by a question's text.
class AnswerKey {
public:
    explicit AnswerKey(const std::filesystem::path& assets);

    /// The right answer, "T" or "F" for a statement, or the word that a clue asks for.
    const std::string& AnswerTo(const std::string& question) const;

private:
    std::map<std::string, std::string> answers;
};

} // namespace quorvex
