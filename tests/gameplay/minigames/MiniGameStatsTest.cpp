/*
 * Checks how the record of a basic field turns its questions, times, hints and lives into the
 * short strings of a report. Calls apply to the question opened last, so NewQuestion has to come
 * before whatever belongs to it.
 */
#include "gameplay/minigames/MiniGameStats.h"

#include <gtest/gtest.h>

namespace quorvex {
namespace {

TEST(MiniGameRecord, TellsABasicFieldQuestionByQuestion) {
    BasicBasicQuestionsMiniGameStats stats;
    const auto play = [&stats](int id, bool right, int limit, int needed) {
        stats.NewQuestion();
        right ? stats.AddCorrectAnswer(id) : stats.AddIncorrectAnswer(id);
        stats.AddCalculatedQuestionTime(limit);
        stats.AddNeededQuestionTime(needed);
    };
    play(12, true, 11, 5);
    play(40, false, 9, 9);
    // These calls come after the second question and before the third, so they are filed under 2.
    stats.AddHint5050Usage(1);
    stats.AddHintMozogUsage(1);
    stats.AddLivesRanOut(1);
    stats.AddLivesRefill(1);
    play(7, true, 13, 12);
    stats.AddHintCasUsage(1);
    stats.AddHintCasUsage(1);
    play(9, true, 8, 0);
    stats.AddHintCasUsage(1);

    EXPECT_EQ(stats.Answers(), "12c,40,7c,9c");
    EXPECT_EQ(stats.CalculatedTimes(), "11,9,13,8");
    EXPECT_EQ(stats.NeededTimes(), "5,9,12,0");
    // Two hourglass calls on question 3 add up to "3:2", and the one on question 4 follows after a
    // comma. Kinds are separated by semicolons and keep a fixed order, whatever the order of use.
    EXPECT_EQ(stats.Hints(), "5_2:1;C_3:2,4:1;M_2:1");
    EXPECT_EQ(stats.Lives(), "O_2:1;F_2:1");
}

TEST(MiniGameRecord, AnEarlierPartKeepsItsSemicolonWhenNothingFollows) {
    BasicBasicQuestionsMiniGameStats stats;
    stats.NewQuestion();
    stats.AddHintCasUsage(2);
    stats.AddLivesRanOut(1);

    // The argument is a count, so one call with 2 gives "C_1:2". The semicolon stays although no
    // brain hint follows, and the lives string behaves the same way without a refill.
    EXPECT_EQ(stats.Hints(), "C_1:2;");
    EXPECT_EQ(stats.Lives(), "O_1:1;");
}

TEST(MiniGameRecord, DropsWhatIsWrittenBeforeTheFirstQuestion) {
    BasicBasicQuestionsMiniGameStats stats;
    stats.AddCorrectAnswer(3);
    stats.AddNeededQuestionTime(4);
    stats.AddHintCasUsage(1);
    stats.AddLivesRanOut(1);
    EXPECT_EQ(stats.Answers() + stats.NeededTimes() + stats.Hints() + stats.Lives(), "");

    stats.NewQuestion();
    EXPECT_EQ(stats.Answers() + stats.Hints() + stats.Lives(), "");
    // The new question starts with a needed time of 0; the 4 written earlier was dropped, not kept
    // for it.
    EXPECT_EQ(stats.NeededTimes(), "0");
}

} // namespace
} // namespace quorvex
