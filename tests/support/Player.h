#pragma once

#include "support/AnswerKey.h"
#include "support/Eyes.h"
#include "support/SavedGame.h"
#include "support/Simulation.h"

#include <ostream>

namespace quorvex {

enum Verdict { Right, Wrong, Timeout };
enum class Star { None, Grey, Gold };

/// The three numbers on the money bar.
struct Hud {
    int lives = 0;
    int coins = 0;
    int dollars = 0;

    friend bool operator==(const Hud&, const Hud&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Hud& hud) {
        return out << hud.lives << " lives, " << hud.coins << " coins, " << hud.dollars << " dollars";
    }
};

/// Plays the real game on a fake device, by touching the screen and reading it. Unless told otherwise, each move
/// waits until the game takes input again. A move that cannot be made throws.
class Player : public Simulation {
public:
    /// A player who has turned the tutorials down before. Clear the saved preferences for a new one.
    Player();

    // The application.
    /// Starts the game, killing it first if it runs, and waits for the menu.
    void Start();
    /// Edits the save so that this many fields are won and the blocks before the last of them solved; then starts.
    void StartWithFieldsWon(int fields);
    /// The saved game, which is laid down first if the game has never run.
    SavedGame Save();

    /// Takes lives away one at a time, as play would, so that the wait for a refill starts afresh.
    static void LoseLivesDownTo(int lives);
    /// Waits until input is taken again or an advert shows.
    void Settle();
    bool TakesInput();

    // Fingers and the back key.
    void Tap(std::string_view path);
    void Back();
    /// These take one frame, and do not wait.
    void TapAt(Vec2 point);
    void TapNow(std::string_view path) { TapAt(eyes::PlaceOf(path).Centre()); }
    void BackNow() { Send({WindowEvent::Kind::BackKey}); }
    /// Taps in every frame for a while, with the input switch forced on as any transition that ends would force it.
    void Hammer(std::string_view path, Seconds time);
    /// Moves a finger at an even pace and lifts it, at once or after resting so that nothing glides.
    void Drag(Vec2 from, Vec2 to, Seconds time = 200ms, bool rest = true);

    // Dialogs and adverts.
    /// Reads notices until none is left, and returns their texts.
    std::vector<std::string> ReadNotices();
    void Reply(bool yes) { Tap(yes ? "yesNo/check" : "yesNo/cross"); }
    void FinishAdvert(bool watched = true);

    // The board. Each drags its piece into view and taps it, leaving the menu first if need be.
    void GoToBoard();
    void OpenField(int number);
    void OpenBonus(int levelId);
    void OpenPulley();
    void SwitchBlock(bool higher);
    void BringIntoView(std::string_view path);
    /// The paths of a bonus field and of the loaded block's pulley.
    static std::string BonusPath(int levelId);
    static std::string PulleyPath();

    // Questions, of either kind.
    std::string Question() const { return eyes::Read("question"); }
    /// The path of the right answer, or of a wrong one that can be tapped.
    std::string AnswerPath(bool right);
    void Answer(std::initializer_list<Verdict> verdicts);
    void CloseSummary();
    /// Opens a field, gives four right answers and closes the summary.
    void WinField(int number);

    // A bonus level. The games are "game-choice", "game-true-false" and "game-pairs".
    /// Pays the entry in dollars if asked.
    void StartBonusGame(std::string_view game);
    /// The paths of two face-down cards. The player peeks.
    static std::pair<std::string, std::string> TwoCards(bool matching);
    void TurnCards(bool matching);

    // The travel puzzle.
    /// The path of an untouched tile whose letter is in the answer, or is not.
    std::string LetterPath(bool right);
    /// Whether such a tile is left: with lives to spare, every wrong letter can be used up.
    bool HasLetterLeft(bool right);
    void SpellWord();

    // What the player sees.
    quorvex::Hud Hud() const;
    Star StarOn(int field) const;

private:
    const std::string& RightAnswer();

    std::optional<AnswerKey> key;
};

} // namespace quorvex
