/*
 * Checks how the basic and travel question pools shrink, refill and survive a restart or a change
 * of language. The tests draw from the singleton pools, remove what was won, and sample what can
 * still come up through IdsInPlay. Restart stands between removing and checking wherever the saved
 * game, not the pool in memory, is to be tested.
 */
#include "core/SettingsManager.h"
#include "gameplay/minigames/BasicQuestions.h"
#include "gameplay/minigames/TravelQuestions.h"
#include "persistence/StoresFixture.h"

namespace quorvex {
namespace {

using namespace testing;

struct QuestionPools : StoresFixture {
    static QuestionList<BasicQuestion> Draw() { return BasicQuestions::Instance().GetFourBasicQuestions(); }

    /// The ids that come up in many fields, all of them lost.
    static std::set<int> IdsInPlay() {
        std::set<int> seen;
        // Fifty draws of four from a pool of ten or fewer make it very unlikely that an id still
        // in play goes unseen, so the set's size can stand for the pool's size.
        for (int field = 0; field < 50; ++field) {
            const std::vector<int> ids = Ids(Draw());
            EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(4));
            seen.insert(ids.begin(), ids.end());
        }
        return seen;
    }
};

TEST_F(QuestionPools, WonQuestionsStayAwayUntilTooFewAreLeft) {
    EXPECT_THAT(IdsInPlay(), SizeIs(10));

    const auto won = Draw();
    BasicQuestions::Instance().RemoveBasicQuestions(won);
    const std::set<int> rest = IdsInPlay();
    EXPECT_THAT(rest, AllOf(SizeIs(6), Each(Not(AnyOfArray(Ids(won))))));
    Restart();
    EXPECT_EQ(IdsInPlay(), rest);

    // Taking four of the remaining six would leave two, too few for a field, so all ten return.
    // The saved table still holds eight rows, four for each removal.
    BasicQuestions::Instance().RemoveBasicQuestions(Draw());
    EXPECT_THAT(IdsInPlay(), SizeIs(10));
    EXPECT_THAT(saved.Table("BASIC"), SizeIs(8));
}

TEST_F(QuestionPools, ALanguageChangeReplacesThePoolsButNotWhatWasDrawn) {
    const auto drawn = Draw();
    const SpecialQuestions bonus(1);
    TravelQuestions& travel = TravelQuestions::Instance();
    SettingsManager::Instance().SetDisplayLanguage(SystemLanguage::Slovak);

    EXPECT_THAT(Draw()[0]->QuestionText(), StartsWith("sk"));
    EXPECT_THAT(travel.GetRandomTravelQuestion()->SubQuestions()[0].text, StartsWith("sk"));
    EXPECT_EQ(bonus.QuestionsLanguage(), SystemLanguage::English);
    EXPECT_THAT(SpecialQuestions::GetQuestionFromList(bonus.BasicQuestions())->QuestionText(), StartsWith("en"));
    EXPECT_THAT(SpecialQuestions(1).BasicQuestions()[0]->QuestionText(), StartsWith("sk"));

    // The pool in memory is Slovak by now and keeps all ten when the English questions are
    // removed. Their ids are saved, though, and the next start leaves them out: 10 - 4 = 6.
    BasicQuestions::Instance().RemoveBasicQuestions(drawn);
    EXPECT_THAT(IdsInPlay(), SizeIs(10));
    Restart();
    EXPECT_THAT(IdsInPlay(), SizeIs(6));
}

TEST_F(QuestionPools, ASolvedBlockUsesUpItsQuestionAndPaysForItsAchievement) {
    std::set<int> asked;
    for (const int block : {1, 2, 3}) {
        TravelQuestions& travel = TravelQuestions::Instance();
        const auto question = travel.GetRandomTravelQuestion();
        asked.insert(question->QuestionId());
        EXPECT_FALSE(travel.IsTravelQuestionCompleted(block));
        travel.RemoveTravelQuestion(block, question);
        EXPECT_TRUE(travel.IsTravelQuestionCompleted(block));
        // Each block's achievement adds five to the starting 15 dollars: 20, 25, then 30.
        EXPECT_EQ(Session().Dollars(), 15 + 5 * block);
    }
    EXPECT_THAT(asked, SizeIs(3));
    EXPECT_NE(TravelQuestions::Instance().GetRandomTravelQuestion(), nullptr);

    Restart();
    EXPECT_TRUE(TravelQuestions::Instance().IsTravelQuestionCompleted(3));
}

} // namespace
} // namespace quorvex
