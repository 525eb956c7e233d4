#pragma once

#include "gameplay/minigames/Question.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The pool that basic fields draw from: the questions of the display language that have not been won yet.
/// Loading it takes time in proportion to the bank; drawing and removing what was drawn do not.
class BasicQuestions : public Singleton<BasicQuestions> {
public:
    BasicQuestions();

    /// Four different questions, which stay in the pool. When fewer are left, the whole bank comes back first.
    QuestionList<BasicQuestion> GetFourBasicQuestions();
    /// Takes the questions of a won field out of the pool and saves them as answered.
    void RemoveBasicQuestions(const QuestionList<BasicQuestion>& questions);

    /// With `reset`, answered questions come back too.
    void LoadBasicQuestionsFromDb(bool reset);
    void DatabaseChanged() { LoadBasicQuestionsFromDb(false); }

private:
    QuestionList<BasicQuestion> basic_questions;
    Subscription languageChanges;
};

} // namespace quorvex
