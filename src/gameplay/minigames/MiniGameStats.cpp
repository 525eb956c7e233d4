/*
 * Turns the per-question slots into compact texts. Columns are chosen by member pointer, so one
 * helper joins a value for every question and another lists only the values that are not 0.
 * Counters add up with saturation instead of overflowing.
 */
#include "gameplay/minigames/MiniGameStats.h"

#include "core/Extensions.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

template <class Slot, class Value>
std::string JoinColumn(const std::vector<Slot>& slots, Value Slot::*column) {
    std::vector<Value> values;
    for (const Slot& slot : slots)
        values.push_back(slot.*column);
    return fmt::format("{}", fmt::join(values, ","));
}

} // namespace

std::string MiniGameStats::Answers() const {
    return JoinColumn(slots, &Slot::answered);
}

std::string MiniGameStats::Lives() const {
    // The semicolon belongs to the first part, so it stays when nothing was refilled, as in
    // "O_2:1;".
    return CreateStatsString("O_", &Slot::livesRanOut, ";") + CreateStatsString("F_", &Slot::livesRefilled);
}

void MiniGameStats::Add(int Slot::*number, int amount) {
    int& total = Last().*number;
    total = Extensions::SaturatingAdd(total, amount);
}

std::string MiniGameStats::Joined(int Slot::*number) const {
    return JoinColumn(slots, number);
}

std::string MiniGameStats::CreateStatsString(std::string_view label, int Slot::*number, std::string_view ending) const {
    std::vector<std::string> pairs;
    // Positions count from 1 and zeros are skipped: the values 0, 2, 0, 1 become "2:2,4:1".
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (const int value = slots[i].*number; value != 0)
            pairs.push_back(fmt::format("{}:{}", i + 1, value));
    // Without pairs the label and ending go too, so an unused kind leaves no trace in the text.
    return pairs.empty() ? "" : fmt::format("{}{}{}", label, fmt::join(pairs, ","), ending);
}

std::string QuestionGameStats::Hints() const {
    return CreateStatsString("5_", &Slot::hints5050, ";") + CreateStatsString("C_", &Slot::hintsCas, ";") +
           CreateStatsString("M_", &Slot::hintsMozog);
}

void SpecialPEXQuestionsMiniGameStats::AddNumberOfTries(int tries) {
    numberOfTries = Extensions::SaturatingAdd(numberOfTries, tries);
}

std::string TravelQuestionsMiniGameStats::ID() const {
    return fmt::format("tid:{},qid:{}", trojlevelId, questionId);
}

} // namespace quorvex
