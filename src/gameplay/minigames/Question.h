#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quorvex {

/// Questions never change and are shared by pointer. Two of them are the same only if they are one object.
template <class Record>
using QuestionList = std::vector<std::shared_ptr<const Record>>;

/// One option of a question, or one card of a memory pair.
class Answer {
public:
    Answer(std::string answer, bool is_correct) : answer_text(std::move(answer)), is_correct(is_correct) {}
    /// A memory card.
    Answer(std::string answer, int question_id) : answer_text(std::move(answer)), question_id(question_id) {}
    /// A true/false option, which has no text.
    explicit Answer(bool is_correct) : is_correct(is_correct) {}

    const std::string& AnswerText() const { return answer_text; }
    bool IsCorrect() const { return is_correct; }
    /// The id of a memory card's pair; -1 for any other answer.
    int QuestionId() const { return question_id; }

private:
    std::string answer_text;
    bool is_correct = true;
    int question_id = -1;
};

/// What the three kinds of question with ready-made answers have in common.
class Question {
public:
    enum class Question_type { basic, true_false, pexeso, travel };

    int QuestionId() const { return question_id; }
    Question_type QuestionType() const { return q_type; }
    const std::string& QuestionText() const { return question_text; }
    const std::vector<Answer>& Answers() const { return answers; }

protected:
    Question(Question_type q_type, int question_id, std::string question_text, std::vector<Answer> answers)
        : question_id(question_id), q_type(q_type), question_text(std::move(question_text)),
          answers(std::move(answers)) {}

private:
    int question_id;
    Question_type q_type;
    std::string question_text;
    std::vector<Answer> answers;
};

/// A multiple-choice question. The first of its five answers is the right one.
class BasicQuestion : public Question {
public:
    BasicQuestion(int id, std::string question_text, std::vector<Answer> answers)
        : Question(Question_type::basic, id, std::move(question_text), std::move(answers)) {}
};

/// A statement. The first of its two answers is right exactly when the statement is true.
class TrueFalseQuestion : public Question {
public:
    TrueFalseQuestion(int id, std::string question_text, std::vector<Answer> answers)
        : Question(Question_type::true_false, id, std::move(question_text), std::move(answers)) {}
};

/// A pair of memory cards: two answers that both carry its id.
class PexesoQuestion : public Question {
public:
    PexesoQuestion(int id, std::vector<Answer> answers) : Question(Question_type::pexeso, id, "", std::move(answers)) {}
};

/// The puzzle that closes a block: four clues, each with a word or phrase to spell.
class TravelQuestion {
public:
    struct TravelSubQuestion {
        std::string text;
        std::string answer;
    };

    TravelQuestion(int id, std::vector<TravelSubQuestion> subquestions)
        : id(id), subquestions(std::move(subquestions)) {}

    int QuestionId() const { return id; }
    const std::vector<TravelSubQuestion>& SubQuestions() const { return subquestions; }

private:
    int id;
    std::vector<TravelSubQuestion> subquestions;
};

} // namespace quorvex
