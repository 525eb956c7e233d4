#pragma once

#include "support/Auditor.h"
#include "support/Player.h"

#include <random>

namespace quorvex {

/// Plays as nobody should: part of the time well, so as to get deep into the game, and otherwise with any finger, key
/// or mishap at any frame. One seed gives one run, move for move.
///
/// Beside what its auditor checks, it demands that input always comes back, that a screen which takes input is whole
/// and alone, and that the menu can be reached from wherever it has got to.
class RandomPlayer {
public:
    /// Takes over a player whose saved game holds these balances.
    RandomPlayer(Player& player, const Auditor::Balances& opening, std::uint32_t seed);

    /// Starts the game and plays it. A fault throws, with the moves that led to it.
    void Play(Seconds time);
    /// Plays on from wherever the game has got to, for so many moves, with no mischief and this much skill. Its books
    /// hold only if it was made before the game started.
    void PlayOn(int moves, double skill);

    /// The auditor's entries, and the numbers of moves and starts.
    std::map<std::string, int> Tally() const;

private:
    /// A fault that the play throws is thrown again with the moves that led to it.
    void Retrace(const std::function<void()>& play);
    void Move();
    void Linger();

    // Good play.
    void PlayWell();
    /// The path of what a player who wants to get on would tap now.
    std::string GoodTarget();
    std::string GoodTargetOnBoard();

    // Mischief.
    void Misbehave();
    void TapAnything();
    void TapTwice();
    void TapWithTwoFingers();
    void TapAndGoBack();
    void RestAFinger();
    void Drag();
    void TurnWheel();
    void PressBack();
    void LeaveForAWhile();
    void SetClock();
    void SwitchAdvertSupply();
    void Kill();
    void SitThroughAdvert();

    // Demands.
    void CheckInputComesBack();
    void CheckScreen();
    void WalkToMenu();

    // Chance.
    /// Mostly the middle of a widget that a finger can reach.
    Vec2 Aim();
    Vec2 Anywhere();
    bool Chance(double probability) { return Between(0, 1) < probability; }
    double Between(double least, double most);
    template <class Item>
    Item OneOf(const std::vector<Item>& items) {
        return items.at(random() % items.size());
    }

    void Note(std::string_view move);

    Player& player;
    FakePlatform& device = player.device;
    Auditor auditor;
    std::mt19937 random;

    // The mood, which changes every few minutes.
    double mischief = 0;
    double skill = 0;
    /// What draws it on the board: a number from 0 to 1 that stands for a field, a bonus level or an arrow.
    double whim = 0;

    Vec2 restingAt;
    /// The start-up is over.
    bool reachedMenu = false;
    Seconds blockedFor{};
    int moves = 0;
    int starts = 0;
    std::deque<std::string> lastMoves;
    Subscription frames;
};

} // namespace quorvex
