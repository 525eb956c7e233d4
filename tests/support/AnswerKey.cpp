/*
 * Walks the question files once, at construction, and flattens them into one map from question
 * text to right answer, so lookups need no disk. A text found twice keeps the answer read last,
 * and since the order of a directory walk is unspecified, duplicates have to agree.
 */
#include "support/AnswerKey.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace quorvex {

AnswerKey::AnswerKey(const std::filesystem::path& assets) {
    const std::map<std::string, std::string> answerFields{
        {"question1", "ans1"}, {"question2", "ans2"}, {"question3", "ans3"}, {"question4", "ans4"}};

    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "questions")) {
        if (!file.is_regular_file() || file.path().filename() == "set.json")
            continue;
        const auto bank = nlohmann::json::parse(std::ifstream(file.path()));
        for (const nlohmann::json& entry : bank.at("otazky")) {
            // Without "ans" the answer is taken from "ans1"; an entry with neither makes at()
            // throw.
            if (entry.contains("question"))
                answers[entry["question"]] = entry.at(entry.contains("ans") ? "ans" : "ans1");
            for (const auto& [clue, word] : answerFields)
                if (entry.contains(clue))
                    answers[entry[clue]] = entry.at(word);
        }
    }
}

const std::string& AnswerKey::AnswerTo(const std::string& question) const {
    const auto found = answers.find(question);
    if (found == answers.end())
        throw std::runtime_error("no bank has the question: " + question);
    return found->second;
}

} // namespace quorvex
