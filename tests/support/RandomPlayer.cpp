/*
 * Plays the game at random from a seed and throws when it misbehaves. Play runs Move over and
 * over, which starts an ended game, sits through an advert, plays sensibly or makes mischief; then
 * it lingers and often inspects the screen. Meanwhile a check in every frame played makes sure
 * that input comes back. The flag reachedMenu gates much of this: Kill clears it, and until the
 * frame check sees the menu again, no sensible move is made and the screen goes uninspected.
 * Retrace adds the latest moves to whatever is thrown.
 */
#include "support/RandomPlayer.h"

#include "core/Extensions.h"
#include "core/GV.h"
#include "core/SceneManager.h"
#include "core/SettingsManager.h"
#include "gameplay/screens/TravelGO.h"
#include "persistence/DatabaseManager.h"
#include "persistence/SessionManager.h"
#include "scenes/GameScenes.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvex {

namespace {

using Kind = WindowEvent::Kind;
using Targets = std::vector<std::string>;

/// Longer than any chain of transitions.
constexpr Seconds longestBlock = 15s;

/// What a screen owes the player while it takes input.
struct Look {
    std::string_view name;
    /// A part of it that must be in view.
    std::string_view landmark;
    bool hasMoneyBar = false;
    bool hasBackButton = false;
    bool isGame = false;
};

// The board is never looked for: OpenScreens reports it when none of the screens below is open.
constexpr Look board{"board", "backButton/back", true, true};
constexpr auto screens = std::to_array<Look>({
    {"menu", "menu/play", true},
    {"shop", "shop/enter", true, true},
    {"university", "student1", true, true},
    {"settingsScreen", "globe", false, true},
    {"achievements", "achievements/panel", false, true},
    {"bonus", "bonus/games", false, true},
    {"blockSummary", "blockSummary/action", false, true},
    {"choice", "choice/answer3", true, false, true},
    {"trueFalse", "trueFalse/answers", true, true, true},
    {"memory", "memory/card0", true, true, true},
    {"letters", "letters/tile0", true, true, true},
    {"fieldResult", "fieldResult/next"},
    {"bonusResult", "bonusResult/next"},
});

/// The dialogs from the topmost down, each with its way out.
constexpr auto dialogs = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"yesNo", "yesNo/cross"},
    {"notice", "notice/continue"},
    {"payment", "payment/refuse"},
    {"outOfLives", "outOfLives/next"},
});

/// Screens and dialogs hang straight from their scene's root, which makes this much quicker than a search.
bool IsOpen(std::string_view name) {
    for (const Scenes::Loaded& scene : Engine::Current().scenes.All())
        for (const auto& child : scene.root->Children())
            if (child->IsActive() && child->name == name)
                return true;
    return false;
}

std::vector<Look> OpenScreens() {
    std::vector<Look> open;
    // The result keeps the order of the table, so if two are open, Front takes the last one
    // listed, while CheckScreen complains about the second.
    std::ranges::copy_if(screens, std::back_inserter(open), IsOpen, &Look::name);
    return open.empty() ? std::vector{board} : open;
}

/// The name of the dialog or screen in front.
std::string_view Front() {
    const auto dialog = std::ranges::find_if(dialogs, [](const auto& each) { return IsOpen(each.first); });
    return dialog != dialogs.end() ? dialog->first : OpenScreens().back().name;
}

void CollectWidgets(const SceneObject& object, std::vector<const SceneObject*>& widgets) {
    // A switched-off object hides its whole subtree, so the walk stops here.
    if (!object.IsActive())
        return;
    if (object.Get<Widget>())
        widgets.push_back(&object);
    for (const auto& child : object.Children())
        CollectWidgets(*child, widgets);
}

/// The partner of the card that lies turned, or else any card that is face down.
std::string NextCard() {
    std::map<std::string, Targets> faceDown;
    for (int i = 0; i < 12; ++i) {
        const std::string lane = fmt::format("memory/card{}", i);
        if (const SceneObject& card = *eyes::Find(lane).Children().front(); card.Get<Button>()->interactable)
            faceDown[card.name].push_back(lane + "/" + card.name);
    }
    // A turned card cannot be tapped, so its pair has one entry left while untouched pairs have
    // two, and the smallest group is its partner. With none turned, the groups tie and the first
    // is taken.
    const auto next = std::ranges::min_element(faceDown, {}, [](const auto& pair) { return pair.second.size(); });
    return next == faceDown.end() ? "memory" : next->second.front();
}

} // namespace

RandomPlayer::RandomPlayer(Player& player, const Auditor::Balances& opening, std::uint32_t seed)
    : player(player), auditor(player, opening), random(seed),
      frames(player.framePlayed.Add([this] { CheckInputComesBack(); })) {}

void RandomPlayer::Play(Seconds time) {
    Retrace([&] {
        Kill();
        for (const Seconds end = device.clock.elapsed + time; device.clock.elapsed < end;) {
            // Each stretch has its own temper and lasts one to four minutes of game time, cut
            // short at the end of the run.
            mischief = OneOf<double>({0.01, 0.05, 0.2, 0.5, 0.9});
            skill = OneOf<double>({0.4, 0.85, 1});
            for (const Seconds change = std::min(end, device.clock.elapsed + Between(1, 4) * 1min);
                 device.clock.elapsed < change;)
                Move();
            if (Chance(0.5))
                WalkToMenu();
        }
        WalkToMenu();
    });
}

void RandomPlayer::PlayOn(int moves, double skill) {
    Retrace([&] {
        // Unlike Play, this goes on from wherever the game stands, with no fresh start.
        mischief = 0;
        this->skill = skill;
        for (int move = 0; move < moves; ++move)
            Move();
    });
}

void RandomPlayer::Retrace(const std::function<void()>& play) {
    try {
        play();
    } catch (const std::exception& fault) {
        // The new exception keeps only the text of the old one, so its type is lost to callers.
        throw std::runtime_error(fmt::format("{}, at {:.2f} s, after\n{}", fault.what(), device.clock.elapsed.count(),
                                             fmt::join(lastMoves, "\n")));
    }
}

std::map<std::string, int> RandomPlayer::Tally() const {
    std::map<std::string, int> tally = auditor.Tally();
    tally.insert({{"move", moves}, {"start", starts}});
    return tally;
}

void RandomPlayer::Move() {
    ++moves;
    // The order matters: an ended game can do nothing else, and an advert covers the game until it
    // is finished.
    if (!player.TheEngine().IsRunning())
        Kill();
    else if (device.adverts.showing)
        SitThroughAdvert();
    else if (!reachedMenu || Chance(mischief))
        Misbehave();
    else
        PlayWell();

    Linger();
    // A look may take a moment, in which the next move could have done harm.
    if (reachedMenu && player.TheEngine().IsRunning() && player.TakesInput() && Chance(0.7))
        CheckScreen();
    if (Chance(0.02))
        player.TheEngine().Draw();
}

void RandomPlayer::Linger() {
    if (device.adverts.showing)
        return;
    // One time in 250 comes a long idle spell. Otherwise a mischievous wait may end in
    // mid-transition, so that the next move lands there, while a good one settles.
    if (Chance(0.004))
        player.Wait(Between(5, 100) * 1s);
    else if (!reachedMenu || Chance(mischief))
        player.Wait(Chance(0.5) ? Between(0, 0.1) * 1s : Between(0, 1.5) * 1s);
    else
        player.Settle();
}

void RandomPlayer::PlayWell() {
    // In mid-transition there is often nothing sensible to read.
    if (!player.TakesInput())
        return TapAnything();

    const std::string target = GoodTarget();
    if (!eyes::TryFind(target))
        return TapAnything();
    if (eyes::Sees(target)) {
        Note("taps " + target);
        player.TapNow(target);
        // A new whim is drawn only after a tap. While drags are bringing a target into view, the
        // old one makes GoodTargetOnBoard name the same target again.
        whim = Between(0, 1);
    } else {
        Note("drags towards " + target);
        // Mischief in the settings may have turned the scrolling round.
        const float offset = std::clamp(eyes::PlaceOf(target).Centre().x - 540, -900.0F, 900.0F) *
                             (SettingsManager::Instance().InvertedScrolling() ? 1.0F : -1.0F);
        player.Drag({540 + offset / 2, 1400}, {540 - offset / 2, 1400}, 100ms);
    }
}

std::string RandomPlayer::GoodTarget() {
    const char* const back = "backButton/back";
    // Targets are drawn evenly, so repeats are weights: "payment/advert" stands twice among four
    // and comes up half the time. One that is not there makes PlayWell tap anything.
    static const std::map<std::string_view, Targets> choices{
        {"notice", {"notice/continue"}},
        {"payment", {"payment/pay", "payment/advert", "payment/advert", "payment/refuse"}},
        {"outOfLives", {"heartOffer/advert", "coinOffer/advert", "outOfLives/next"}},
        {"shop", {"lifeItem/buy", "lifeItem/buy", "coinsItem/buy", "dollarItem/buy", "shop/enter", back, back}},
        {"university", {"student1", "student2", "student3", back}},
        {"bonus", {"bonus/game-choice", "bonus/game-true-false", "bonus/game-pairs", "bonus/skip", back, back, back}},
        {"blockSummary", {"blockSummary/action"}},
        {"fieldResult", {"fieldResult/next", "fieldResult/double"}},
        {"bonusResult", {"bonusResult/next"}},
        {"menu", {"menu/play", "menu/play", "menu/play", "menu/shop"}},
    };

    const std::string_view front = Front();
    if (const auto found = choices.find(front); found != choices.end())
        return OneOf(found->second);
    if (front == "board")
        return GoodTargetOnBoard();
    // A question over the settings is always turned down; elsewhere that happens one time in five.
    if (front == "yesNo")
        return IsOpen("settingsScreen") || Chance(0.2) ? "yesNo/cross" : "yesNo/check";
    if (front == "choice" || front == "trueFalse")
        return Chance(0.05) ? OneOf<std::string>({"hints/bomb", "hints/hourglass", "hints/brain"})
                            : player.AnswerPath(Chance(skill));
    if (front == "memory")
        return Chance(skill) ? NextCard() : fmt::format("memory/card{}", random() % 12);
    if (front == "letters") {
        if (!TravelGO::Instance().IsAnswering() || Chance(0.05))
            return "hints/letter";
        // Lives that came back in the middle of a word can outlast its wrong letters.
        const bool right = Chance(skill);
        // LetterPath throws if nothing suits, so a wrong letter is asked for only while one is
        // left.
        return player.LetterPath(right || !player.HasLetterLeft(false));
    }
    // Only the settings and the achievements come this far.
    return back;
}

std::string RandomPlayer::GoodTargetOnBoard() {
    const SceneManager& scenes = SceneManager::Instance();
    const int block = scenes.AktualnyTrojlevel();
    const int next = Session().PocetZodpovedanychBasicPolicok() + 1;

    // The whim splits the range from 0 to 1: two hundredths for a change of block, the rest up to
    // 0.2 for a bonus level, and the remainder for the way to the next field.
    if (whim < 0.02)
        return whim < 0.01 ? "lowerArrow" : "higherArrow";
    if (whim < 0.2) {
        const std::vector<int> levels = Database().LoadTravelQuestionsSettingsFromDb(block).level_ids;
        // A whim of 0.1534 gives 153, which among five levels picks index 3. Reusing the whim
        // instead of a new draw keeps the choice steady over several moves.
        return Player::BonusPath(levels.at(static_cast<std::size_t>(whim * 1000) % levels.size()));
    }
    // From a block other than the highest one within reach, the arrows lead back before a field is
    // tried.
    if (block != scenes.HighestBlockUpTo(GV::LevelToLoad()))
        return block < GV::LevelToLoad() ? "higherArrow" : "lowerArrow";
    // If the next field is not loaded on this block, the pulley is the way on.
    return scenes.JeBasicPoleNacitane(next) ? fmt::format("{}/{}", SceneManager::BlockSceneName(block), next)
                                            : Player::PulleyPath();
}

void RandomPlayer::Misbehave() {
    using Self = RandomPlayer;
    // The numbers are weights and add up to 906, so a plain tap comes about one time in three and
    // a kill about one time in 151.
    static constexpr auto repertoire = std::to_array<std::pair<int, void (Self::*)()>>({
        {300, &Self::TapAnything},
        {120, &Self::TapTwice},
        {120, &Self::TapWithTwoFingers},
        {40, &Self::TapAndGoBack},
        {60, &Self::RestAFinger},
        {60, &Self::Drag},
        {20, &Self::TurnWheel},
        {100, &Self::PressBack},
        {50, &Self::LeaveForAWhile},
        {20, &Self::SetClock},
        {10, &Self::SwitchAdvertSupply},
        {6, &Self::Kill},
    });
    // Built once: each move lies in the hat as often as its weight says, so an even draw from it
    // obeys the weights.
    static const auto hat = [] {
        std::vector<void (Self::*)()> lots;
        for (const auto& [weight, move] : repertoire)
            lots.insert(lots.end(), weight, move);
        return lots;
    }();
    (this->*OneOf(hat))();
}

void RandomPlayer::TapAnything() {
    // Aim adds the widget's name to the latest note, so here and in the other moves Note comes
    // first.
    Note("taps");
    player.TapAt(Aim());
}

void RandomPlayer::TapTwice() {
    Note("taps twice");
    const Vec2 point = Aim();
    device.window.events.insert(device.window.events.end(), {{Kind::FingerDown, point}, {Kind::FingerUp, point}});
    player.Wait(OneOf<Seconds>({0ms, 20ms, 40ms, 200ms}));
    // The first tap may have opened an advert, which the second must not reach.
    if (!device.adverts.showing)
        player.TapAt(point);
}

void RandomPlayer::TapWithTwoFingers() {
    Note("taps with two fingers");
    const Vec2 first = Aim();
    const Vec2 second = Aim();
    device.window.events.push_back({Kind::FingerDown, first, 0});
    player.Send({Kind::FingerDown, second, 1});
    // This lift waits in the queue, so the first finger goes up during the wait or, at the latest,
    // together with the second.
    device.window.events.push_back({Kind::FingerUp, first, 0});
    player.Wait(OneOf<Seconds>({0ms, 0ms, 20ms}));
    player.Send({Kind::FingerUp, second, 1});
}

void RandomPlayer::TapAndGoBack() {
    Note("taps and presses back at once");
    const Vec2 point = Aim();
    std::deque<WindowEvent> events{{Kind::FingerDown, point}, {Kind::FingerUp, point}};
    // The back key lands before the press, between press and lift, or after the lift, all in one
    // frame.
    events.insert(events.begin() + static_cast<int>(random() % 3), {Kind::BackKey});
    device.window.events = events;
    player.Frame();
}

void RandomPlayer::RestAFinger() {
    // It stays down through whatever comes next, until this move comes round again.
    constexpr int finger = 2;
    Note("lifts a resting finger and rests it again");
    // The lift belongs to the old place; exchange returns that and stores the new aim, where the
    // next line presses. The first time round, no press came before it.
    device.window.events.push_back({Kind::FingerUp, std::exchange(restingAt, Aim()), finger});
    player.Send({Kind::FingerDown, restingAt, finger});
}

void RandomPlayer::Drag() {
    Note("drags");
    const Vec2 from = Aim();
    const Vec2 to = Anywhere();
    // Lifting without a rest lets the scrolling glide on.
    player.Drag(from, to, Between(0.02, 0.4) * 1s, false);
}

void RandomPlayer::TurnWheel() {
    Note("turns the wheel");
    player.Send({.kind = Kind::Wheel, .position = Anywhere(), .wheel = static_cast<float>(Between(-30, 30))});
}

void RandomPlayer::PressBack() {
    Note("presses back");
    if (Chance(0.2))
        device.window.events.push_back({Kind::BackKey});
    player.BackNow();
}

void RandomPlayer::LeaveForAWhile() {
    Note("goes to the background");
    player.GoToBackground();
    player.Wait(Between(0, 2) * 1s);
    if (Chance(0.2))
        SetClock();
    player.ReturnToForeground();
}

void RandomPlayer::SetClock() {
    const Seconds reach = OneOf<Seconds>({1min, 30min, 3h, 30h, 40 * 24h});
    // A reach of 30 hours gives a jump between 15 hours back and 30 hours ahead.
    const auto jump = std::chrono::round<std::chrono::milliseconds>(reach * Between(-0.5, 1));
    Note(fmt::format("moves the clock by {} s", jump / 1s));
    device.clock.SetNow(device.clock.Now() + jump);
}

void RandomPlayer::SwitchAdvertSupply() {
    FakeAdverts& adverts = device.adverts;
    adverts.ready = Chance(0.8);
    Note(adverts.ready ? "has adverts" : "runs out of adverts");
    if (adverts.ready)
        device.window.notices.emplace_back([&adverts] { adverts.mediation.loaded.Raise(); });
}

void RandomPlayer::Kill() {
    Note("kills the game and starts it");
    ++starts;
    // The new game has yet to show its menu, so the frame check starts again from nothing.
    reachedMenu = false;
    blockedFor = 0s;
    // The game's seed comes from this generator, so one seed for the player fixes both.
    device.system.seed = random();
    player.StartEngine();
    InstallGame(player.TheEngine());
}

void RandomPlayer::SitThroughAdvert() {
    if (Chance(0.01))
        return Kill();
    if (Chance(0.2))
        return LeaveForAWhile();

    const bool watched = Chance(0.75);
    Note(watched ? "watches the advert" : "skips the advert");
    player.Wait(Between(1, 5) * 1s);
    device.window.notices.emplace_back([this, watched] { device.adverts.Finish(watched); });
    player.Frame();
}

void RandomPlayer::CheckInputComesBack() {
    reachedMenu = reachedMenu || (IsOpen("menu") && !eyes::TryFind("initial"));
    // Before the menu is reached, time counts as blocked even if input is taken, so a start that
    // hangs is caught as well.
    if (reachedMenu && player.TakesInput())
        blockedFor = 0s;
    else // The frame that takes input away may come after a long sleep, which does not count.
        blockedFor += blockedFor == 0s ? Engine::fixedStep : player.TheEngine().DeltaTime();
    if (blockedFor > longestBlock)
        throw std::runtime_error("input never came back");
}

void RandomPlayer::CheckScreen() {
    const std::vector<Look> open = OpenScreens();
    const Look& screen = open.front();
    const auto demand = [&screen](bool holds, std::string_view otherwise) {
        if (!holds)
            throw std::runtime_error(fmt::format("on \"{}\", {}", screen.name, otherwise));
    };
    demand(open.size() == 1, fmt::format("\"{}\" is open too", open.back().name));
    demand(screen.isGame == auditor.IsGameUnderWay(), screen.isGame ? "no game is under way" : "a game never ended");
    // The background must be open behind any screen and closed on the bare board.
    demand(IsOpen("background") == (screen.name != board.name), "the background is wrong");
    demand(!IsOpen("background") || eyes::ImageOf("background").colour.a == 255, "the board shows through");
    demand(!screen.hasBackButton || eyes::Sees("backButton/back"), "the back button is missing");
    demand(eyes::Sees(screen.landmark), fmt::format("{} is out of view", screen.landmark));
    // A dialog over the board makes Front differ, and may be registered; only the bare board must
    // have no window.
    if (Front() == board.name)
        demand(!SceneManager::Instance().AreAnyWindowsActive(), "a window is still registered");

    if (screen.hasMoneyBar) {
        // A bonus level's big token closes its screen at once, and the bar slides in after.
        demand(player.WaitUntil([] { return eyes::Sees("hud/coins"); }, 1s), "the money bar is missing");
        demand(eyes::Read("hud/coins") == Extensions::FormatniCisloNaTisicky(Session().Coins()),
               "the money bar is stale");
    }
}

void RandomPlayer::WalkToMenu() {
    // The longest way leads through seven pages of a tutorial, or through a field with its dialogs.
    constexpr int mostSteps = 30;
    for (int step = 0; step < mostSteps; ++step) {
        if (!player.TheEngine().IsRunning())
            Kill();
        player.WaitUntil([this] { return reachedMenu; });
        // One turn may only leave the game for a while with the advert still up, hence the loop.
        while (device.adverts.showing)
            SitThroughAdvert();
        player.WaitUntil([this] { return reachedMenu && (player.TakesInput() || !player.TheEngine().IsRunning()); });
        if (!player.TheEngine().IsRunning())
            continue;
        CheckScreen();

        const std::string_view front = Front();
        Note("heads for the menu");
        if (front == "menu")
            return;
        // A dialog is closed by its own way out and a result by its button. A choice question
        // without a back button is answered instead; everything else goes back a step.
        if (const auto dialog = std::ranges::find(dialogs, front, [](const auto& each) { return each.first; });
            dialog != dialogs.end())
            player.Tap(dialog->second);
        else if (front.ends_with("Result"))
            player.CloseSummary();
        else if (front == "choice" && !eyes::Sees("backButton/back"))
            player.Answer({Right});
        else
            player.Back();
    }
    throw std::runtime_error("the menu cannot be reached");
}

Vec2 RandomPlayer::Aim() {
    std::vector<const SceneObject*> widgets;
    for (const SceneObject* root : eyes::SceneRoots())
        CollectWidgets(*root, widgets);

    // Of a few widgets drawn by lot, the first that a finger would reach.
    const Rect screen{{}, device.graphics.ScreenSize()};
    // There are several draws, since a chosen widget may be off the screen or covered. One time in
    // ten a covered one is accepted, so that the touch lands on whatever lies above it. If none
    // will do, any point serves.
    for (int draw = 0; draw < 12 && !widgets.empty(); ++draw) {
        const SceneObject& widget = *OneOf(widgets);
        const Vec2 point = player.TheEngine().scenes.ScreenRect(widget).Centre();
        if (screen.Contains(point) && (Chance(0.1) || Widget::At(point) == widget.Get<Widget>())) {
            lastMoves.back() += " [" + widget.name + "]";
            return point;
        }
    }
    return Anywhere();
}

Vec2 RandomPlayer::Anywhere() {
    const Vec2 screen = device.graphics.ScreenSize();
    return {static_cast<float>(Between(0, screen.x)), static_cast<float>(Between(0, screen.y))};
}

// Scaling by 2 to the power of -32 turns a 32-bit draw into a fraction below 1: 2147483648 becomes
// 0.5, and Between(1, 4) then gives 2.5.
double RandomPlayer::Between(double least, double most) {
    // The standard distributions may differ between libraries; the generator may not.
    return std::lerp(least, most, std::ldexp(static_cast<double>(random()), -32));
}

void RandomPlayer::Note(std::string_view move) {
    constexpr std::size_t remembered = 25;
    // The screen's name is left blank until the menu is reached, as Front would have no sensible
    // answer before that.
    lastMoves.push_back(
        fmt::format("{:10.2f} {:14} {}", device.clock.elapsed.count(), reachedMenu ? Front() : "", move));
    if (lastMoves.size() > remembered)
        lastMoves.pop_front();
}

} // namespace quorvex
