#pragma once

#include "core/Randomer.h"
#include "gameplay/minigames/Question.h"
#include "platform/SystemLanguage.h"

namespace quorvex {

/// All the questions of one bonus level, in the display language of the moment when the set was made.
class SpecialQuestions {
public:
    struct QuestionsContainer {
        QuestionList<TrueFalseQuestion> true_false_questions;
        QuestionList<PexesoQuestion> pexeso_questions;
        QuestionList<BasicQuestion> basic_questions;
    };

    /// A level's best result in each of its three games.
    struct SpecialQuestionStats {
        int level_id = 0;
        int moznosti_pocet = 0;
        int tf_pocet = 0;
        int pexeso_pocet = 0;

        friend bool operator==(const SpecialQuestionStats&, const SpecialQuestionStats&) = default;
    };

    explicit SpecialQuestions(int level_id);
    SpecialQuestions(int level_id, SystemLanguage questionsLanguage);

    int LevelId() const { return level_id; }
    SystemLanguage QuestionsLanguage() const { return questionsLanguage; }

    // Each list is the caller's own, to shuffle and use up.
    QuestionList<TrueFalseQuestion> TrueFalseQuestions() const { return questions.true_false_questions; }
    QuestionList<PexesoQuestion> PexesoQuestions() const { return questions.pexeso_questions; }
    QuestionList<BasicQuestion> BasicQuestions() const { return questions.basic_questions; }

    /// Any one of them, or null for an empty list.
    template <class Record>
    static std::shared_ptr<const Record> GetQuestionFromList(const QuestionList<Record>& question_list) {
        return question_list.empty() ? nullptr : Randomer::Instance().Pick(question_list);
    }

private:
    QuestionsContainer questions;
    int level_id;
    SystemLanguage questionsLanguage;
};

} // namespace quorvex
