#pragma once

#include "persistence/LevelSettings.h"
#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The summary of a block: its bonus levels as a chain of tokens, and the sum of their percentages against the limit
/// that opens the travel puzzle.
class SumarGO : public Screen<SumarGO, AnimationsSumarLeveluCont> {
public:
    struct Slot {
        /// Its children are the tokens, named by level ids.
        SceneObject* tokeny;
        Text* percenta;
    };
    /// The arrangement for one number of bonus levels. Line i joins slot i to the next one, which lies lower.
    struct Chain {
        SceneObject* root;
        std::vector<Slot> slots;
        std::vector<SceneObject*> ciary;
    };
    struct Widgets {
        Text& nazovTravelu;
        Text& sumarPercenta;
        Text& btnText;
        SceneObject& kladkaOtvorena;
        SceneObject& kladkaZatvorena;
        std::vector<Chain> chains;
    };

    explicit SumarGO(Widgets widgets) : widgets(std::move(widgets)) {}

    /// Loads a block, before the screen is shown.
    void LevelInit(int levelId);

    /// The one button: it starts the puzzle if that is open and unsolved, and else returns to the board.
    void Click();
    static void ReturnToBoard();

private:
    void OnEnable() override;

    void PrepocitajTravelStats();
    void VyplnStats(const Chain& chain);
    bool IsPuzzleOpen() const;

    Widgets widgets;
    TravelQuestionsSettingsDataContainer settings;
    bool isCompleted = false;
    int celkovySucetPercentBonusov = 0;
};

} // namespace quorvex
