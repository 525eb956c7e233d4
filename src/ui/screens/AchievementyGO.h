#pragma once

#include "platform/engine/Text.h"
#include "services/achievements/AchievementsData.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The list of achievements, with one button that signs in to the game services or out of them.
class AchievementyGO : public Screen<AchievementyGO, AnimationsAchievementyCont> {
public:
    AchievementyGO(SceneObject& login, SceneObject& logout) : login(login), logout(logout) {}

    void LoginClick();
    void LogoutClick();

private:
    void OnEnable() override { WatchSignIn(); }

    /// Offers to sign in until the services report that the player has.
    void WatchSignIn();
    Routine AwaitSignIn();
    void ShowButtons(bool signedIn);

    SceneObject& login;
    SceneObject& logout;
    RoutineList crtns;
};

/// One row of that list: an achievement's texts, and a medal that turns gold once it is unlocked.
class AchievementItemGO : public Component {
public:
    struct Widgets {
        Text& meno;
        Text& desc;
        SceneObject& medajlaCela;
        SceneObject& medajlaZlta;
    };

    AchievementItemGO(AchievementsData::AvailableAchievements achievement, const Widgets& widgets)
        : achievement(achievement), widgets(widgets) {}

private:
    void OnEnable() override;

    AchievementsData::AvailableAchievements achievement;
    Widgets widgets;
};

/// The notice that announces one unlocked achievement.
class AchievementsShowerGO : public Screen<AchievementsShowerGO, AnimationsAchievementsShowerCont> {
public:
    AchievementsShowerGO(Text& nazov, Text& description) : nazov(nazov), description(description) {}

    void NastavAchievementsShowerData(const std::string& name, const std::string& popis);

private:
    Text& nazov;
    Text& description;
};

} // namespace quorvex
