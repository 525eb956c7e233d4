/*
 * Walks a scripted player through the game's screens and checks which tutorial pages come up, in
 * which order, and that they stay away once seen or turned down. The fixture starts with empty
 * preferences, so the welcome is waiting and a test normally answers it before going anywhere
 * else. VisitEverything then makes one tour of the tutorials and is run with pages expected or
 * with none. What has been shown is kept in the preferences, which outlive the restarts inside the
 * tour.
 */
#include "ui/tutorials/TutorialsManager.h"

#include "core/UITextManager.h"
#include "support/PlayingSmallBanks.h"

namespace quorvex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tutorials : PlayingSmallBanks {
    void SetUp() override {
        device.preferences.saved.clear();
        player.Start();
    }

    void AnswerWelcome(bool wantsTutorials) {
        EXPECT_THAT(player.ReadNotices(), ElementsAre(Texts().tutUvitanie1));
        EXPECT_EQ(eyes::Read("yesNo/message"), Texts().tutUvitanie2);
        player.Reply(wantsTutorials);
    }

    /// Goes through the moments of the ten tutorials after the welcome, expecting each one there or none of them.
    void VisitEverything(bool due) {
        using T = UILanguageSO;
        // Pages are given as pointers to members of the texts, so one list serves both tours. When
        // nothing is due, the expected list stays empty and a stray page fails the test.
        const auto expect = [&](std::initializer_list<std::string T::*> pages) {
            std::vector<std::string> texts;
            for (const auto page : pages)
                if (due)
                    texts.push_back(Texts().*page);
            EXPECT_EQ(player.ReadNotices(), texts);
        };

        // Three fields won make field 4 the next one, and winning it is what unlocks the first
        // bonus further down.
        player.StartWithFieldsWon(3);
        expect({});
        player.Tap("menu/settings");
        expect({&T::tutNastavenia1, &T::tutNastavenia2});
        player.Back();
        player.Tap("menu/shop");
        expect({&T::tutObchod1, &T::tutObchod2});
        player.Tap("shop/enter");
        expect({&T::tutUniverzita1, &T::tutUniverzita2});
        player.Back();
        player.Back();
        player.Tap("achievementsButton/trophy");
        expect({&T::tutAchievementy1, &T::tutAchievementy2});
        player.Back();

        player.GoToBoard();
        expect({&T::tutFirstGameplay1, &T::tutFirstGameplay2});
        player.OpenField(4);
        // The two values must differ: with the tutorial due the question is still hidden, and
        // without it the question is there at once.
        EXPECT_NE(eyes::Sees("question"), due) << "the game waits for its tutorial";
        expect({&T::tutBBQ1, &T::tutBBQ2, &T::tutBBQ3});
        player.Answer({Right, Right, Right, Right});
        expect({&T::tutBBQSumar1, &T::tutBBQSumar2});
        player.CloseSummary();
        expect({&T::tutFirstBonusUnlock1});
        EXPECT_EQ(player.StarOn(4), Star::Gold);
        player.OpenBonus(1);
        expect(
            {&T::tutBonus1, &T::tutBonus2, &T::tutBonus3, &T::tutBonus4, &T::tutBonus5, &T::tutBonus6, &T::tutBonus7});

        // The pulley needs a whole block won, so the tour ends with a second start on another
        // save.
        player.StartWithFieldsWon(20);
        player.OpenPulley();
        expect({&T::tutTQSumar1, &T::tutTQSumar2});
    }
};

TEST_F(Tutorials, EachComesOnceAtItsOwnMoment) {
    AnswerWelcome(true);
    EXPECT_THAT(player.ReadNotices(), IsEmpty());
    EXPECT_THAT(Reported(), ElementsAre("tutorials_initial_accept"));
    VisitEverything(true);
    // The second tour starts the game anew, so it also proves that the marks survive a restart.
    VisitEverything(false);

    // The welcome and the ten others each have a mark, which is 0 once shown. A mark that was not
    // written makes at() throw, which fails the test too.
    for (const std::string name :
         {"UvodnaObrazovka", "Nastavenia", "Obchod", "Univerzita", "Achievementy", "FirstGamePlay", "FirstBonusUnlock",
          "BasicBasicQuestionGame", "BasicBasicQuestionGameSumar", "BonusSumar", "TrojlevelSumar"})
        EXPECT_EQ(std::get<int>(device.preferences.saved.at("mozemUkazatTutorial" + name)), 0) << name;
}

TEST_F(Tutorials, TurnedDownTheyGetOneLastWordAndThenKeepAway) {
    AnswerWelcome(false);
    EXPECT_THAT(player.ReadNotices(), ElementsAre(Texts().tutUvitanie3));
    EXPECT_THAT(Reported(), ElementsAre("tutorials_initial_reject"));
    VisitEverything(false);
}

TEST_F(Tutorials, TheResetBringsBackAllButTheWelcome) {
    // Puts the player where no tutorial is due. The loop changes entries that the first start has
    // already saved and adds none.
    for (auto& [key, value] : device.preferences.saved)
        if (key.find("Tutorial") != std::string::npos)
            value = 0;
    Restart();
    player.Tap("menu/settings");
    player.Tap("settingsScreen/tutorial/control");
    player.Reply(true);
    EXPECT_THAT(Reported(), ElementsAre("settings_screen_open", "tutorials_reset"));
    // The reset is made on the settings screen, so that screen's own tutorial begins at once.
    EXPECT_EQ(eyes::Read("notice/message"), Texts().tutNastavenia1);

    // The game is closed before the last page of that tutorial, which so is due again too.
    player.Tap("notice/continue");
    VisitEverything(true);
}

TEST_F(Tutorials, RefusingTheResetTurnsThemOff) {
    AnswerWelcome(true);
    player.Tap("menu/settings");
    player.ReadNotices();
    // Drops the reports of the welcome and of the settings, so that the last expectation sees what
    // follows the refusal.
    Reported();
    player.Tap("settingsScreen/tutorial/control");
    player.Reply(false);
    player.Back();
    // The shop's tutorial has not been shown yet, so its absence is due to the refusal and not to
    // its mark.
    player.Tap("menu/shop");

    EXPECT_THAT(player.ReadNotices(), IsEmpty());
    EXPECT_THAT(Reported(), ElementsAre("store_screen_open"));
}

TEST_F(Tutorials, APageLeftAloneTurnsAfterAMinuteAndTheBoardThenShowsTheFirstField) {
    AnswerWelcome(true);
    player.GoToBoard();
    player.Wait(59s);
    EXPECT_EQ(eyes::Read("notice/message"), Texts().tutFirstGameplay1);
    // 63 s in all: the page turns after 60, and the rest leaves time for the next one to appear.
    player.Wait(4s);
    EXPECT_THAT(player.ReadNotices(), ElementsAre(Texts().tutFirstGameplay2));
    EXPECT_TRUE(eyes::Sees("1_trojlevel/1"));
}

TEST_F(Tutorials, TheShopExplainsItselfAlsoToThoseWhoComeForLives) {
    AnswerWelcome(true);
    SaveBonusResults(1, 30, 20, 12);
    player.Save().SetValue("lives", "0");
    player.Save().SetValue("nextLifeRefill", "100626122000");
    for (const int fieldsWon : {0, 20}) {
        // The first round uses the shop's tutorial up, so it is made due again before each start.
        device.preferences.saved["mozemUkazatTutorialObchod"] = 1;
        player.StartWithFieldsWon(fieldsWon);
        player.GoToBoard();
        player.ReadNotices();
        fieldsWon == 0 ? player.OpenField(1) : player.OpenPulley();
        // Clears the pages of the board, and here of the summary, which would otherwise stand
        // before the shop's.
        player.ReadNotices();
        if (fieldsWon == 20)
            player.Tap("blockSummary/action");
        player.Reply(true);
        EXPECT_THAT(player.ReadNotices(), ElementsAre(Texts().tutObchod1, Texts().tutObchod2));
    }
}

} // namespace
} // namespace quorvex
