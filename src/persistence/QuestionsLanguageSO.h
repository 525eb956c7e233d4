#pragma once

#include "platform/SystemLanguage.h"

#include <string>
#include <vector>

namespace quorvex {

/// A question of the basic fields. `ans1` is the right answer.
struct BBQDataContainer {
    int id = 0;
    std::string question, ans1, ans2, ans3, ans4, ans5;
};

/// A multiple-choice question of a bonus level. `ans1` is the right answer.
struct BSQDataContainer {
    int id = 0;
    int level_id = 0;
    std::string question, ans1, ans2, ans3, ans4, ans5;
};

/// A statement of a bonus level. `ans` is "T" or "t" when it is true.
struct TFSQDataContainer {
    int id = 0;
    int level_id = 0;
    std::string question, ans;
};

/// A memory pair of a bonus level.
struct PEXSQDataContainer {
    int id = 0;
    int level_id = 0;
    std::string first_part, second_part;
};

/// A travel question: four clues and what to spell for each.
struct TRAVSQDataContainer {
    int id = 0;
    std::string question1, ans1, question2, ans2, question3, ans3, question4, ans4;
};

/// One file of questions. `kod` is a label that authors may give a file; the game has no use for it.
template <class Entry>
struct QuestionBank {
    std::string kod;
    std::vector<Entry> otazky;
};

using BBQuestionsSO = QuestionBank<BBQDataContainer>;
using BSQuestionsSO = QuestionBank<BSQDataContainer>;
using PEXSQuestionsSO = QuestionBank<PEXSQDataContainer>;
using TFSQuestionsSO = QuestionBank<TFSQDataContainer>;
using TRAVSQuestionsSO = QuestionBank<TRAVSQDataContainer>;

/// Every question of one display language. An id means the same question in all languages.
struct QuestionsLanguageSO {
    std::string kod;
    SystemLanguage jazyk = SystemLanguage::English;
    std::vector<BBQuestionsSO> basicBasicQuestions;
    std::vector<BSQuestionsSO> basicSpecialQuestions;
    std::vector<PEXSQuestionsSO> pexesoSpecialQuestions;
    std::vector<TFSQuestionsSO> trueFalseSpecialQuestions;
    std::vector<TRAVSQuestionsSO> travelSpecialQuestions;
};

} // namespace quorvex
