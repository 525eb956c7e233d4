/*
 * Keeps a shuffled pool of unanswered questions in memory and deals them out for each game.
 * Drawing leaves the questions in the pool; they go only when RemoveBasicQuestions is called,
 * which also marks them as answered in the database. Until then a later draw may return them
 * again.
 */
#include "gameplay/minigames/BasicQuestions.h"

#include "core/EventManager.h"
#include "core/Extensions.h"
#include "core/GV.h"
#include "persistence/DatabaseManager.h"

#include <algorithm>

namespace quorvex {

BasicQuestions::BasicQuestions() : languageChanges(Hub().OnSystemLanguageChange.Add([this] { DatabaseChanged(); })) {
    LoadBasicQuestionsFromDb(false);
}

QuestionList<BasicQuestion> BasicQuestions::GetFourBasicQuestions() {
    // Too few questions for a whole game force a reload with reset before anything is drawn.
    if (std::ssize(basic_questions) < GV::PocetBasicOtazokVJednejHre)
        LoadBasicQuestionsFromDb(true);

    // Each draw moves behind the undrawn ones: it cannot come up twice, and removing it later is cheap.
    QuestionList<BasicQuestion> drawn;
    for (auto undrawn = static_cast<int>(basic_questions.size()); std::ssize(drawn) < GV::PocetBasicOtazokVJednejHre;
         --undrawn) {
        auto& pick = basic_questions.at(Randomer::Instance().Next(undrawn));
        drawn.push_back(pick);
        // With 10 questions, the first pick swaps places with index 9 and the next is drawn from
        // indices 0 to 8.
        std::swap(pick, basic_questions.at(undrawn - 1));
    }
    return drawn;
}

void BasicQuestions::RemoveBasicQuestions(const QuestionList<BasicQuestion>& questions) {
    for (const auto& question : questions) {
        // Searching from the back finds recent draws at once. A reverse iterator's base lies one
        // past its element, hence the std::prev.
        const auto found = std::find(basic_questions.rbegin(), basic_questions.rend(), question);
        if (found != basic_questions.rend())
            basic_questions.erase(std::prev(found.base()));
    }
    Database().SetBasicQuestionsAsAnswered(questions);
}

void BasicQuestions::LoadBasicQuestionsFromDb(bool reset) {
    basic_questions = Database().LoadBasicQuestionsFromDb(reset);
    Extensions::Shuffle(basic_questions);
}

} // namespace quorvex
