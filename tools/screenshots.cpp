// Plays through every screen, dialog and block, and saves a picture of each in both languages and at both extremes
// of the screen's height.
//
//     screenshots FOLDER

#include "core/GV.h"
#include "platform/desktop/SdlGraphics.h"
#include "support/Player.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

/// One walk through the game, on one screen and in one language.
class Tour : public Player {
public:
    Tour(std::filesystem::path folder, SystemLanguage language, PixelSize size)
        : folder(std::move(folder)), graphics(device.system.assets, size) {
        // The parameter of the same name has been moved from, so the member must be named
        // explicitly.
        std::filesystem::create_directories(this->folder);
        device.system.language = language;
        device.preferences.saved.clear();
        realGraphics = &graphics;
    }
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;
    // The engine draws through graphics, a member that is destroyed before the base class, so it
    // has to stop here, while graphics still exists.
    ~Tour() override { StopEngine(); }

    // The order matters: Welcome starts the game, and later steps go on from the screen and the
    // save that earlier ones left.
    void Walk() {
        Welcome();
        BehindTheMenu();
        BasicFields();
        BonusLevel();
        EndOfTheBlock();
        Blocks();
    }

private:
    // Draws afresh, so that the picture shows the present state. The number comes from the count
    // raised first, and its two digits keep the files sorted in the order of the walk:
    // 01-notice.png, 02-question-dialog.png, 03-menu.png.
    void Shoot(std::string_view name) {
        TheEngine().Draw();
        graphics.SavePng(folder / fmt::format("{:02}-{}.png", ++count, name));
    }

    /// Taps, and takes the picture while what follows is still playing.
    void TapAndShoot(const std::string& path, Seconds after, std::string_view name) {
        TapNow(path);
        Wait(after);
        Shoot(name);
        Settle();
    }

    void Welcome() {
        Start();
        Shoot("notice");
        ReadNotices();
        Shoot("question-dialog");
        Reply(false);
        ReadNotices();
        Shoot("menu");
    }

    void BehindTheMenu() {
        Tap("menu/shop");
        Shoot("shop");
        Tap("shop/enter");
        Tap("student2");
        Wait(2s);
        Shoot("university");
        Back();
        Back();
        Tap("menu/settings");
        Shoot("settings");
        Back();
    }

    void BasicFields() {
        OpenField(1);
        Shoot("question");
        Tap("bombHint/bomb");
        // Two frames short of 700 ms: at an interval of 20 ms, the picture is taken after 660 ms.
        TapAndShoot(AnswerPath(false), 700ms - device.window.FrameInterval() * 2, "wrong-answer");
        Answer({Right, Right, Right});
        Shoot("field-won");
        CloseSummary();
        Shoot("board");
        OpenField(2);
        Answer({Right, Right, Right, Right});
        Shoot("field-perfect");
        CloseSummary();

        // With a single life left, the one timeout below is enough to bring up the out-of-lives
        // dialog. The save is changed before StartWithFieldsWon, so that the game starts from
        // these values.
        Save().SetValue("lives", "1");
        Save().SetValue("dollars", "12");
        StartWithFieldsWon(4);
        Tap("achievementsButton/trophy");
        Shoot("achievements");
        Back();
        OpenField(5);
        Answer({Right, Timeout});
        Shoot("out-of-lives");
        // Adverts are unavailable just for this tap and its picture, and are restored before the
        // walk goes on.
        device.adverts.ready = false;
        Tap("outOfLives/next");
        Shoot("field-lost");
        device.adverts.ready = true;
        CloseSummary();
    }

    void BonusLevel() {
        OpenBonus(1);
        Shoot("bonus-locked");
        Tap("bonus/game-true-false");
        Shoot("payment");
        Tap("payment/pay");
        Shoot("true-false");
        // Every seventh answer is wrong, at i = 6, 13 and so on, so the result has both kinds to
        // show.
        for (int i = 0; i < GV::PocetSpecialTfOtazok; ++i)
            Answer({i % 7 == 6 ? Wrong : Right});
        Shoot("bonus-result");
        CloseSummary();

        StartBonusGame("game-pairs");
        TurnCards(true);
        TurnCards(true);
        // Turns one card of a further pair and leaves its partner, so the picture has a lone open
        // card beside the pairs already turned.
        Tap(TwoCards(true).first);
        Shoot("memory");
        Back();
        Tap("bonus/skip");
        Shoot("skip");
        Tap("payment/pay");
        Shoot("bonus-complete");
        Back();
        // The notice comes in its own time, so this waits until it is seen, and then a second more
        // before the picture.
        WaitUntil([] { return eyes::Sees("achievementNotice/panel"); });
        Wait(1s);
        Shoot("achievement-notice");
    }

    void EndOfTheBlock() {
        // BasicFields had set the lives to 1.
        Save().SetValue("lives", "5");
        StartWithFieldsWon(20);
        GoToBoard();
        Shoot("pulley");
        OpenPulley();
        Shoot("block-summary");
        Tap("blockSummary/action");
        // The middle letter is a wrong one, so the picture shows the puzzle after both right and
        // wrong taps.
        for (const bool right : {true, false, true})
            Tap(LetterPath(right));
        Wait(1s);
        Shoot("letters");
        for (int word = 0; word < 4; ++word)
            SpellWord();
        Shoot("block-solved");
        Tap("blockSummary/action");
        TapAndShoot("higherArrow", 1200ms, "loading");

        StartWithFieldsWon(40);
        OpenPulley();
        Shoot("block-summary-of-four");
    }

    void Blocks() {
        for (int block = 1; block <= 9; ++block) {
            // All fields of the earlier blocks, and 2 * block + 1 of this one: 3 in the first
            // block, 5 in the second, up to 19 in the ninth. The progress thus differs from
            // picture to picture.
            const int won = (block - 1) * GV::PocetBasicPolicokVLeveli + 2 * block + 1;
            // Clears the rows of the round before, then writes one for each of the last three
            // fields won. For block 1 these are fields 3, 2 and 1, with the values 1, 0 and 1. As
            // won is at least 3, the lowest field number is 1.
            Save().Run(SavedGame::Stars,
                       fmt::format("DELETE FROM STARS; INSERT INTO STARS VALUES ({}, 1), ({}, 0), ({}, 1)", won,
                                   won - 1, won - 2));
            StartWithFieldsWon(won);
            GoToBoard();
            Shoot(fmt::format("block-{}", block));
        }
    }

    std::filesystem::path folder;
    SdlGraphics graphics;
    // Starts anew with each Tour, so the same screen has the same number in all four folders.
    int count = 0;
};

} // namespace

} // namespace quorvex

int main(int argc, char** argv) try {
    using namespace quorvex;
    if (argc != 2)
        throw std::invalid_argument("usage: screenshots FOLDER");

    // Two languages by two heights make four walks. Each Tour is a temporary that is destroyed at
    // the end of its statement, so one engine has stopped before the next Tour is built.
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Slovak})
        for (const int height : {960, 1200})
            Tour(fmt::format("{}/{}-540x{}", argv[1], NameOf(language), height), language, {540, height}).Walk();
} catch (const std::exception& error) {
    // An exception from one walk lands here and ends the run, leaving the remaining walks undone
    // and the pictures saved so far in place.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
