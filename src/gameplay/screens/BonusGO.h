#pragma once

#include "core/GV.h"
#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The screen of one bonus level: the best results of its three games, and a lock that a payment opens for a while.
class BonusGO : public Screen<BonusGO, AnimationsBonusCont> {
public:
    /// A game's best result, as a count and as its share of the level.
    struct Score {
        Text& pocet;
        Text& percento;
    };
    struct Widgets {
        Text& nazovBonusu;
        /// The children of both are named by level ids.
        SceneObject& tokenyVelke;
        SceneObject& tokenyMale;
        SceneObject& glow;
        Text& celkovePercento;
        Score moznosti;
        Score tf;
        Score pexeso;
        SceneObject& lockOpen;
        SceneObject& lockClosed;
        Text& lockCasovac;
        SceneObject& skipButton;
        Text& skipButtonText;
    };

    explicit BonusGO(const Widgets& widgets) : widgets(widgets) {}

    /// Loads a level, before the screen is shown.
    void LevelInit(int level);

    /// Starts a game, after asking for the entry price if the level is locked.
    void MiniHraKlik(GV::SpecialMinihra minihra);
    /// Offers to complete the level for dollars.
    void SkipnutLevel();
    /// Closes the screen at once.
    static void VelkyTokenClick();
    /// The offer to unlock, as written, with how long an unlock lasts, as in "1 h 30 min", in place of its "{0}".
    static std::string UnlockOffer(std::string offer);

private:
    void OnEnable() override;

    void PrepocitajBonusStats();
    void SkipnutCelyLevel();

    bool JeBonusCasovoPristupny() const;
    void Unlock();
    void CekniCas();

    Widgets widgets;
    /// 0 until a level has been loaded.
    int levelId = 0;
    int success_limit = 0;
    /// The level is open until then.
    UtcTime nextLockDate;
    RoutineList rutiny;
};

} // namespace quorvex
