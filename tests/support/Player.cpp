/*
 * Turns moves of play into touches on a simulated device and reads the result off the screen.
 * Moves such as Tap first Settle, then queue window events and play a frame, then Settle again, so
 * a chain of moves meets a game that takes input. Moves on the board scroll their piece into view
 * before tapping it, and answers are chosen by looking up the question on the screen in the key.
 * Whatever cannot be found or reached ends in an exception.
 */
#include "support/Player.h"

#include "core/EventManagerGO.h"
#include "core/GV.h"
#include "core/SceneManager.h"
#include "gameplay/board/BonusPoleGO.h"
#include "persistence/SessionManager.h"
#include "platform/Unicode.h"
#include "scenes/GameScenes.h"

#include <fmt/format.h>

namespace quorvex {

namespace {

using Kind = WindowEvent::Kind;

bool CanBeTapped(const std::string& path) {
    return eyes::Find(path).Get<Button>()->interactable;
}

using Suits = std::function<bool(const std::string&)>;

/// The first of the paths "<pattern>0", "<pattern>1" ... that can be tapped and suits.
std::optional<std::string> FindTappable(std::string_view pattern, int count, const Suits& suits) {
    for (int i = 0; i < count; ++i)
        if (std::string path = fmt::format("{}{}", pattern, i); CanBeTapped(path) && suits(path))
            return path;
    return std::nullopt;
}

std::string FirstTappable(std::string_view pattern, int count, const Suits& suits) {
    if (std::optional<std::string> path = FindTappable(pattern, count, suits))
        return *std::move(path);
    throw std::runtime_error(fmt::format("no {} suits", pattern));
}

/// Whether a letter tile's letter is in the word.
Suits IsLetterOf(bool right, const std::string& word) {
    // With the word "PRAHA", a tile "H" suits when right is true and a tile "K" when it is false.
    return
        [right, word](const std::string& path) { return (word.find(eyes::Read(path)) != std::string::npos) == right; };
}

} // namespace

Player::Player() {
    device.preferences.saved["suTutorialneSpravyPovolene"] = 0;
}

void Player::Start() {
    StartEngine();
    InstallGame(TheEngine());
    if (!WaitUntil([] { return eyes::TryFind("menu") != nullptr && !eyes::TryFind("initial"); }))
        throw std::runtime_error("the menu never came");
    Settle();
}

void Player::StartWithFieldsWon(int fields) {
    const SavedGame save = Save();
    save.SetValue("pocetZodpovedanychBasicPolicok", std::to_string(fields));
    // If the last field won lies in block 3, this adds rows for blocks 1 and 2 and leaves 3
    // unsolved.
    for (int block = 1; block < GV::BlockOfField(fields); ++block)
        save.Run(SavedGame::SpecialProgress, fmt::format("INSERT INTO TRAVEL VALUES ({0}, {0})", block));
    Start();
}

SavedGame Player::Save() {
    SavedGame save(device.system.data.Path());
    if (!std::filesystem::exists(save.PathOf(SavedGame::Player).parent_path()))
        Start();
    return save;
}

void Player::LoseLivesDownTo(int lives) {
    while (Session().Lives() > lives)
        Session().AddLives(-1);
}

void Player::Settle() {
    // An advert waits for FinishAdvert and an ended engine for a new start, so waiting on for
    // input would be in vain.
    if (!WaitUntil([this] { return TakesInput() || device.adverts.showing || !TheEngine().IsRunning(); }))
        throw std::runtime_error("input never came back");
}

bool Player::TakesInput() {
    return EventManagerGO::Instance().AcceptsInput();
}

void Player::Tap(std::string_view path) {
    Settle();
    if (!eyes::Sees(path))
        throw std::runtime_error(fmt::format("{} is not on the screen", path));
    TapNow(path);
    Settle();
}

void Player::Back() {
    Settle();
    BackNow();
    Settle();
}

void Player::TapAt(Vec2 point) {
    // The press is only queued; Send adds the lift, and both reach the game in one frame.
    device.window.events.push_back({Kind::FingerDown, point});
    Send({Kind::FingerUp, point});
}

void Player::Hammer(std::string_view path, Seconds time) {
    // The tapping itself may make the thing vanish, so its presence is checked before each tap;
    // TapNow needs a place to aim at.
    for (const Seconds end = device.clock.elapsed + time; device.clock.elapsed < end && eyes::TryFind(path);) {
        SwitchInputOn();
        TapNow(path);
    }
}

void Player::Drag(Vec2 from, Vec2 to, Seconds time, bool rest) {
    Send({Kind::FingerDown, from});
    // At a frame interval of 20 ms, 200 ms make ten moves, the last of them at the end point.
    const auto steps = static_cast<int>(std::lround(time / device.window.FrameInterval()));
    for (int step = 1; step <= steps; ++step)
        Send({Kind::FingerMove, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
    if (rest)
        Wait(600ms);
    Send({Kind::FingerUp, to});
}

std::vector<std::string> Player::ReadNotices() {
    std::vector<std::string> texts;
    for (Settle(); eyes::TryFind("notice"); Tap("notice/continue"))
        texts.push_back(eyes::Read("notice/message"));
    return texts;
}

void Player::FinishAdvert(bool watched) {
    if (!device.adverts.showing)
        throw std::runtime_error("no advert is showing");
    Wait(watched ? 5s : 1s);
    device.window.notices.emplace_back([this, watched] { device.adverts.Finish(watched); });
    Frame();
    Settle();
}

void Player::GoToBoard() {
    if (eyes::TryFind("menu"))
        Tap("menu/play");
}

void Player::OpenField(int number) {
    GoToBoard();
    const std::string path = fmt::format("{}/{}", SceneManager::BlockSceneName(GV::BlockOfField(number)), number);
    BringIntoView(path);
    Tap(path);
}

void Player::OpenBonus(int levelId) {
    GoToBoard();
    BringIntoView(BonusPath(levelId));
    Tap(BonusPath(levelId));
}

void Player::OpenPulley() {
    GoToBoard();
    BringIntoView(PulleyPath());
    Tap(PulleyPath());
}

void Player::SwitchBlock(bool higher) {
    GoToBoard();
    const char* arrow = higher ? "higherArrow" : "lowerArrow";
    BringIntoView(arrow);
    Tap(arrow);
}

void Player::BringIntoView(std::string_view path) {
    constexpr int screensInABlock = 10;
    // One drag covers at most 900 units, so a far piece takes several, and each reads its place
    // afresh.
    for (int drag = 0; drag < screensInABlock && !eyes::Sees(path); ++drag) {
        Settle();
        // A piece at x 1000 gives an offset of 460, so the finger goes from 770 to 310 and pulls
        // the piece towards the middle at 540.
        const float offset = std::clamp(eyes::PlaceOf(path).Centre().x - 540, -900.0F, 900.0F);
        Drag({540 + offset / 2, 1400}, {540 - offset / 2, 1400});
    }
}

std::string Player::BonusPath(int levelId) {
    // The underscore keeps level 1 from matching the name of level 12.
    for (const BonusPoleGO* field : eyes::AllLive<BonusPoleGO>())
        if (field->Object().name.starts_with(fmt::format("{}_", levelId)))
            return field->Object().name;
    throw std::runtime_error(fmt::format("bonus level {} is not on this block", levelId));
}

std::string Player::PulleyPath() {
    return SceneManager::Instance().AktualnaKladka()->name;
}

std::string Player::AnswerPath(bool right) {
    // If the answer is "F" and a right one is wanted, the first comparison is false, which differs
    // from right, and "answers/false" is chosen.
    if (eyes::TryFind("trueFalse"))
        return (RightAnswer() == "T") == right ? "answers/true" : "answers/false";
    return FirstTappable("choice/answer", 4,
                         [&](const std::string& path) { return (eyes::Read(path) == RightAnswer()) == right; });
}

void Player::Answer(std::initializer_list<Verdict> verdicts) {
    for (const Verdict verdict : verdicts) {
        Settle();
        // Time running out shows as input being taken away; only after that can Settle wait for it
        // to return.
        if (verdict != Timeout)
            Tap(AnswerPath(verdict == Right));
        else if (WaitUntil([this] { return !TakesInput(); }, 5min))
            Settle();
        else
            throw std::runtime_error("the time never ran out");
    }
}

void Player::CloseSummary() {
    Tap(eyes::TryFind("bonusResult") ? "bonusResult/next" : "fieldResult/next");
}

void Player::WinField(int number) {
    OpenField(number);
    Answer({Right, Right, Right, Right});
    CloseSummary();
}

void Player::StartBonusGame(std::string_view game) {
    Tap(fmt::format("bonus/{}", game));
    if (eyes::TryFind("payment"))
        Tap("payment/pay");
}

std::pair<std::string, std::string> Player::TwoCards(bool matching) {
    // Each lane's first child bears the name of its pair, so two cards match when those names are
    // equal.
    std::vector<std::pair<std::string, std::string>> faceDown;
    for (int i = 0; i < 12; ++i) {
        const std::string lane = fmt::format("memory/card{}", i);
        const std::string& pair = eyes::Find(lane).Children().front()->name;
        if (const std::string path = fmt::format("{}/{}", lane, pair); CanBeTapped(path))
            faceDown.emplace_back(path, pair);
    }
    // The first face-down card is always one of the two. With pairs a, b, a face down, a match is
    // cards 0 and 2, a mismatch 0 and 1.
    for (std::size_t other = 1; other < faceDown.size(); ++other)
        if ((faceDown[other].second == faceDown[0].second) == matching)
            return {faceDown[0].first, faceDown[other].first};
    throw std::runtime_error("no two such cards are left");
}

void Player::TurnCards(bool matching) {
    Settle();
    const auto [first, second] = TwoCards(matching);
    Tap(first);
    Tap(second);
}

std::string Player::LetterPath(bool right) {
    return FirstTappable("letters/tile", GV::TravelLetterTiles, IsLetterOf(right, unicode::ToUpper(RightAnswer())));
}

bool Player::HasLetterLeft(bool right) {
    return FindTappable("letters/tile", GV::TravelLetterTiles, IsLetterOf(right, unicode::ToUpper(RightAnswer())))
        .has_value();
}

void Player::SpellWord() {
    Settle();
    // Decoding gives whole letters even where one takes several bytes. The set below drops
    // repeats, so each letter of the word is looked for once.
    const std::u32string word = unicode::Decode(unicode::ToUpper(RightAnswer()));
    for (const char32_t letter : std::set(word.begin(), word.end()))
        for (int i = 0; i < GV::TravelLetterTiles; ++i)
            if (const std::string tile = fmt::format("letters/tile{}", i);
                eyes::Read(tile) == unicode::Encode(letter) && CanBeTapped(tile))
                Tap(tile);
    // The completed word may take input away only a moment after the last tap; without this pause
    // Settle could return too early. If nothing happens within the second, that is accepted.
    WaitUntil([this] { return !TakesInput(); }, 1s);
    Settle();
}

Hud Player::Hud() const {
    const auto number = [](const char* path) { return std::stoi(eyes::Read(path)); };
    return {number("hud/lives"), number("hud/coins"), number("hud/dollars")};
}

Star Player::StarOn(int field) const {
    const std::string path = fmt::format("{}/{}/star", SceneManager::BlockSceneName(GV::BlockOfField(field)), field);
    if (!eyes::TryFind(path))
        return Star::None;
    return eyes::ImageOf(path).colour == GV::ZltaFarbaHviezda ? Star::Gold : Star::Grey;
}

const std::string& Player::RightAnswer() {
    // The key is built on first use, since a fixture may point the assets elsewhere after the
    // player has been constructed, as PlayingSmallBanks does. Changing the assets later does not
    // rebuild it.
    if (!key)
        key.emplace(device.system.assets);
    return key->AnswerTo(Question());
}

} // namespace quorvex
