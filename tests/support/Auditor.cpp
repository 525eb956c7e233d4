/*
 * Rebuilds the player's balances from events and compares them with the session's after each
 * played frame. Handlers on the device are made once, while those on the game are dropped and made
 * anew whenever an engine starts, together with the Run state. Game events change the books at
 * once; analytics reports wait in the device's log until Reconcile drains it. Broken rules gather
 * as faults, which Reconcile throws together.
 */
#include "support/Auditor.h"

#include "persistence/SessionManager.h"
#include "services/adverts/AdsManager.h"
#include "support/Eyes.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

constexpr int lifeSlotPrice = 10;
constexpr int advertCoins = 10;
/// A saved time loses its fraction of a second.
constexpr auto savedTimeGrain = 1s;

std::string Describe(const Auditor::Balances& balances) {
    return fmt::format("{}/{} lives, {} coins, {} dollars and {} fields", balances.lives, balances.maxLives,
                       balances.coins, balances.dollars, balances.fieldsWon);
}

/// The value in `name key="value"` or `name key=value`.
std::string ValueOf(const std::string& report) {
    // Meant for reports with a single parameter: everything after the first '=' is kept, so `a b=1
    // c=2` would give `1 c=2`.
    std::string value = report.substr(report.find('=') + 1);
    std::erase(value, '"');
    return value;
}

} // namespace

// Reports already in the log are passed over, because the reading position starts at its present
// size.
Auditor::Auditor(Simulation& simulation, const Balances& opening)
    : device(simulation.device), books{opening}, reportsRead(device.analytics.events.size()) {
    // These come before the game's own handlers, so a cause is always entered before its effect.
    toDevice.Add(simulation.engineStarted, [this] {
        // A restart forgets the game under way, an unpaid reward and an unused purchase, while the
        // books and the tally carry over.
        run = {};
        toGame.Clear();
        WatchGames();
        WatchMoney();
    });
    // Between the rewarded and closed notices, advertEnding marks payments and new lives as the
    // advert's doing. The count goes back down when the matching report is entered, and has to be
    // zero by the end of the frame.
    toDevice.Add(device.adverts.mediation.rewarded, [this] {
        ++advertsToReward;
        advertEnding = true;
    });
    toDevice.Add(device.adverts.mediation.closed, [this] { advertEnding = false; });
    toDevice.Add(simulation.framePlayed, [this] { Reconcile(); });
}

void Auditor::WatchGames() {
    const auto watch = [this](Game game, Event<>& start, Event<const GameResult&>& end) {
        toGame.Add(start, [this, game] { Begin(game); });
        toGame.Add(end, [this, game](const GameResult& result) { EndQuestions(game, result); });
    };
    EventManager& hub = Hub();
    watch(Game::Field, hub.OnBasicBasicQuestionsGameStart, hub.OnBasicBasicQuestionsGameEnd);
    watch(Game::Choice, hub.OnSpecialBasicQuestionsGameStart, hub.OnSpecialBasicQuestionsGameEnd);
    watch(Game::TrueFalse, hub.OnSpecialTFQuestionsGameStart, hub.OnSpecialTFQuestionsGameEnd);
    watch(Game::Pairs, hub.OnSpecialPexesoQuestionsGameStart, hub.OnSpecialPexesoQuestionsGameEnd);
    toGame.Add(hub.OnTravelQuestionsGameStart, [this](int /*block*/) { Begin(Game::Travel); });
    toGame.Add(hub.OnTravelQuestionsGameEnd, [this](const TravelResult& result) { EndTravel(result); });
    // The level has to arrive before the bonus game starts, since AdmitToBonusLevel looks up the
    // paid hour by it.
    toGame.Add(hub.OnSpecialQuestionsInit, [this](int level) { run.bonusLevel = level; });

    for (Event<>* right : {&hub.OnBasicQuestionCorrectClick, &hub.OnSpecialTFQuestionTrueClick})
        toGame.Add(*right, [this] { EnterAnswer(true); });
    for (Event<>* wrong : {&hub.OnBasicQuestionIncorrectClick, &hub.OnSpecialTFQuestionFalseClick,
                           &hub.OnTravelQuestionsIncorrectLetterClick})
        toGame.Add(*wrong, [this] { EnterAnswer(false); });
    toGame.Add(hub.OnSpecialPexesoQuestionsCorrectTurn, [this](const std::string& /*pair*/) { EnterAnswer(true); });
}

// A field or a travel game needs a life, and the other kinds need an open or freshly paid bonus
// level. A reward of zero coins still counts as unpaid until Reconcile clears it.
void Auditor::Begin(Game game) {
    Require(!run.game, "a game began inside another");
    Require(!run.reward, "a game began before the last field was paid");
    if (game == Game::Field || game == Game::Travel)
        Require(books.balances.lives > 0, "a game began without a life");
    else
        AdmitToBonusLevel();
    run.game = game;
    run.score = {};
    run.hints.clear();
}

// A level not yet opened gets a default time from operator[], long past, so it can be entered only
// with a purchase. With one, a level opened at 12:00 may be paid for again once the clock has
// stood later than 12:59:59, and then stays open for an hour from now.
void Auditor::AdmitToBonusLevel() {
    UtcTime& openUntil = books.bonusOpenUntil[run.bonusLevel];
    if (run.purchases == 0) {
        Require(UtcNow() < openUntil, "a bonus level was entered without paying");
        return;
    }
    // The clock may have been put back since the price was asked.
    Require(std::exchange(run.latestTime, UtcNow()) > openUntil - savedTimeGrain,
            "an open bonus level was paid for again");
    --run.purchases;
    openUntil = UtcNow() + 1h;
}

// The game is cleared even when the kinds differ, and an end with nothing under way is a fault
// too, since an empty optional equals no game.
void Auditor::End(Game game) {
    Require(std::exchange(run.game, std::nullopt) == game, "a game ended that was not under way");
}

void Auditor::EndQuestions(Game game, const GameResult& result) {
    End(game);
    // A game that was left pays nothing and may stop after any number of answers, so it returns
    // before the checks on the score.
    if (result.backRequested) {
        ++tally["game left"];
        return;
    }
    Require(result.correct == run.score.correct, "a result differs from the answers given");
    if (game != Game::Field) {
        ++tally["bonus game finished"];
        return;
    }

    // Three right and one wrong win the field and earn 3 coins; four right earn 5; two right lose
    // it but still earn 2. Running out of lives loses the field whatever the score, and excuses it
    // from having four answers. The coins are held in run.reward, where an advert can still double
    // them.
    const bool won = result.correct >= 3 && !result.livesRanOut;
    Require(result.livesRanOut || run.score.correct + run.score.incorrect == 4, "a field did not take four answers");
    ++tally[won ? "field won" : "field lost"];
    books.balances.fieldsWon += won ? 1 : 0;
    run.reward = result.correct == 4 ? 5 : result.correct;
    run.rewardDoubled = false;
}

void Auditor::EndTravel(const TravelResult& result) {
    End(Game::Travel);
    ++tally[result.win ? "puzzle solved" : result.backRequested ? "game left" : "puzzle lost"];
    if (result.win)
        Require(books.solvedBlocks.insert(result.trojlevel_id).second, "a block was solved twice");
}

// An answer ends the question, so its used hints are forgotten. Wrong answers cost a life in
// fields and travel games, but not in bonus games.
void Auditor::EnterAnswer(bool right) {
    Require(run.game.has_value(), "an answer was taken outside a game");
    ++(right ? run.score.correct : run.score.incorrect);
    run.hints.clear();
    if (!right && (run.game == Game::Field || run.game == Game::Travel))
        --books.balances.lives;
}

void Auditor::WatchMoney() {
    // The address of the event serves as the hint's identity in run.hints. For hints that may be
    // used repeatedly, the short circuit skips the insertion.
    const auto watchHint = [this](Event<>& used, int price, bool onceAQuestion) {
        toGame.Add(used, [this, &used, price, onceAQuestion] {
            Require(!onceAQuestion || run.hints.insert(&used).second, "a hint was sold twice for one question");
            EnterHint(price);
        });
    };
    watchHint(Hub().OnHint5050Use, 10, true);
    watchHint(Hub().OnHintMozogUse, 20, true);
    watchHint(Hub().OnHintCasUse, 10, false);
    watchHint(Hub().OnHintPismenkoUse, 10, false);

    toGame.Add(Hub().OnUserPlatbaMessageFinish, [this](Guid /*id*/, bool paid) {
        if (paid)
            EnterPayment();
    });
    // Losses are already entered with the wrong answer, and lives from adverts with the advert's
    // report. Entering them here as well would count them twice.
    toGame.Add(Hub().OnLivesIncrDecr, [this](int change) {
        if (change > 0 && !advertEnding)
            EnterRefill();
    });
}

void Auditor::EnterHint(int price) {
    Require(run.game.has_value(), "a hint was sold outside a game");
    ++tally["hint"];
    // Choice and true-or-false games charge double, so a hint of 20 costs 40 there.
    books.balances.coins -= run.game == Game::Choice || run.game == Game::TrueFalse ? 2 * price : price;
}

void Auditor::EnterPayment() {
    // A purchase stays open until a bonus level is entered or skipped, so a second payment before
    // that is a fault.
    Require(++run.purchases == 1, "a payment was taken before the last one was honoured");
    ++tally[advertEnding ? "paid by advert" : "paid in dollars"];
    if (!advertEnding)
        books.balances.dollars -= std::stoi(eyes::Read("payment/price"));
}

void Auditor::EnterRefill() {
    // The due time identifies the wait: seeing the same one again means that a second life came
    // from it. The session must therefore still hold the old due time when the event is raised.
    const UtcTime due = Session().NextLifeRefill();
    Require(due <= UtcNow(), "a life came early");
    Require(std::exchange(run.lastRefill, due) != due, "one wait gave two lives");
    ++tally["life refilled"];
    ++books.balances.lives;
}

// A report without parameters has no space and is its own name. Names not listed here are ignored.
void Auditor::EnterReport(const std::string& report) {
    const std::string name = report.substr(0, report.find(' '));
    if (name == "achievement_unlocked") {
        EnterAchievement(ValueOf(report));
    } else if (name == "ad_watch_succ") {
        EnterAdvert(std::stoi(ValueOf(report)));
    } else if (name == "ad_watch_fail") {
        ++tally["advert skipped"];
    } else if (name == "student_unlock" || name == "student_study") {
        EnterStudent(ValueOf(report), name == "student_unlock");
    } else if (name == "bonus_skip") {
        ++tally["bonus level skipped"];
        Require(--run.purchases == 0, "a bonus level was skipped without paying");
    } else if (name == "progress_reset") {
        ++tally["progress deleted"];
        // The defaults put back the opening balances and the first student; the tally keeps its
        // counts.
        books = {};
    }
}

void Auditor::EnterAchievement(const std::string& title) {
    static const std::set<std::string> forTravel{"Visitor",   "Daredevil",    "Tripper",
                                                 "Traveller", "Globetrotter", "Adventurer",
                                                 "Pilgrim",   "Conqueror",    "Orvathen the Great"};
    Require(books.achievements.insert(title).second, title + " was unlocked twice");
    ++tally["achievement"];
    books.balances.dollars += forTravel.contains(title) ? 5 : 1;
}

void Auditor::EnterAdvert(int location) {
    using enum AdsManager::AdLocationAnalytics;
    // May fall below zero if a report comes without a reward, which Reconcile treats as a fault
    // just like a reward without a report.
    --advertsToReward;
    ++tally["advert watched"];

    Balances& balances = books.balances;
    const auto place = static_cast<AdsManager::AdLocationAnalytics>(location);
    if (place == STORE_COINS || place == NO_LIVES_OFFER_COINS) {
        balances.coins += advertCoins;
    } else if (place == STORE_LIVES || place == NO_LIVES_OFFER_LIVES) {
        // At 5 of 5 lives the advert adds nothing.
        balances.lives = std::min(balances.lives + 1, balances.maxLives);
    } else if (place == STORE_DOLLARS) {
        // The day is asked for when the advert pays, and the clock may have been put back since the offer.
        using std::chrono::floor, std::chrono::days;
        const auto today = floor<days>(UtcNow());
        // With no dollar taken yet, the day before the save was read stands in for the last one. A
        // save read on 10 June gives 9 June, so an advert on the 10th pays, but one after the
        // clock is put back to the 9th is refused.
        if (books.lastFreeDollar.value_or(floor<days>(run.saveRead.value() - 24h)) < today) {
            books.lastFreeDollar = today;
            ++balances.dollars;
        } else {
            ++tally["free dollar refused"];
        }
    } else if (place == BASIC_SUMAR_DOUBLE_COINS && run.reward) {
        Require(!std::exchange(run.rewardDoubled, true), "a field's coins were doubled twice");
        *run.reward *= 2;
    }
}

void Auditor::EnterStudent(const std::string& name, bool hired) {
    // The nth student costs, and pays, ten times n - 1. The first comes with the game and pays like the second.
    const int worth = 10 * std::max(name.back() - '1', 1);
    // Hiring must add a new name and paying must find an old one. Of the names, only the last
    // digit matters for the price: student3 is worth 10 * 2 = 20.
    Require(books.students.insert(name).second == hired, name + " was hired twice, or never");
    const auto since = books.studyingSince.find(name);
    Require(since == books.studyingSince.end() || UtcNow() - since->second > 150min - savedTimeGrain,
            name + " paid early");
    // Hiring starts the first wait of 150 minutes and each payment the next. The first student has
    // no time on record before its first payment, so that one passes at any moment.
    books.studyingSince[name] = UtcNow();

    ++tally[hired ? "student hired" : "student paid"];
    if (hired)
        books.balances.dollars -= worth;
    else
        books.balances.coins += worth;
}

// The order matters: reports are entered before the field's coins are paid out, so that a doubling
// advert still finds the reward, and the balances are compared last.
void Auditor::Reconcile() {
    run.latestTime = std::max(run.latestTime, UtcNow());
    while (reportsRead < device.analytics.events.size())
        EnterReport(device.analytics.events[reportsRead++]);
    Require(advertsToReward == 0, "an advert was not rewarded exactly once");

    if (run.reward && !eyes::TryFind("fieldResult") && !eyes::TryFind("choice"))
        books.balances.coins += *std::exchange(run.reward, std::nullopt);

    // A game that has deleted its progress quits with the old balances in memory.
    if (SessionManagerGO::skript && Engine::Current().IsRunning()) {
        // The economy is read in the frame that makes its scene companion, or else by the line below.
        run.saveRead = run.saveRead.value_or(UtcNow());
        const SessionManager& session = Session();
        // A bought slot is noticed by the session's higher maximum: going from 5 to 7 books two
        // slots and 20 dollars, and the comparison below then shows whether the game charged the
        // same.
        for (Balances& ours = books.balances; ours.maxLives < session.MaxLives(); ++ours.maxLives) {
            ++tally["life slot bought"];
            ours.dollars -= lifeSlotPrice;
        }
        // The values follow the order of the fields in Balances; all are integers, so a swap would
        // still compile.
        const Balances theirs{session.Lives(), session.MaxLives(), session.Coins(), session.Dollars(),
                              session.PocetZodpovedanychBasicPolicok()};
        if (theirs != books.balances)
            faults.push_back(fmt::format("the game has {}, the books {}", Describe(theirs), Describe(books.balances)));
    }

    // Nothing is emptied here, so after one fault each later frame throws again.
    faults.insert(faults.end(), device.console.lines.begin(), device.console.lines.end());
    if (!faults.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
}

// Callers put exchanges, insertions and decrements into the condition. Those take effect whether
// or not it holds, and the entry goes on after a fault.
void Auditor::Require(bool holds, std::string_view otherwise) {
    // Thrown from here, inside a handler, it would only reach the engine's guard.
    if (!holds)
        faults.emplace_back(otherwise);
}

} // namespace quorvex
