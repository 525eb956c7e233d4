#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Hands out the root object of every screen, and carries out the main menu's four buttons.
class GameManagerGO : public Component, public ComponentSingleton<GameManagerGO> {
public:
    // The menu and the screens behind it.
    static SceneObject& UvodnaObrazovkaGO();
    static SceneObject& NastaveniaObrazovkaGO();
    static SceneObject& ObchodObrazovkaGO();
    static SceneObject& UniverzitaObrazovkaGO();
    static SceneObject& AchievementyGObj();

    // The games and their summaries.
    static SceneObject& MoznostiObrazovkaGO();
    static SceneObject& TFobrazovkaGO();
    static SceneObject& PexesoObrazovkaGO();
    static SceneObject& PismenkaObrazovkaGO();
    static SceneObject& BonusObrazovkaGO();
    static SceneObject& SumarObrazovkaGO();
    static SceneObject& BasicMoznostiSumarGObj();
    static SceneObject& SpecialMinihraSumarGObj();

    // Dialogs and overlays.
    static SceneObject& GenericOznamObrazovkaGO();
    static SceneObject& YesNoOznamObrazovkaGO();
    static SceneObject& UserPlatbaOznamObrazovkaGO();
    static SceneObject& UserPlatbaExtendedOznamObrazovkaGO();
    static SceneObject& LoadingScreen();
    static SceneObject& AchievementShowerGObj();

    // What the screens share.
    static SceneObject& UIBGGObj();
    static SceneObject& PenezeStatsGObj();
    static SceneObject& BackButtonGO();
    static SceneObject& AchievementyGombikGObj();
    static SceneObject& GameplayBackGO();

private:
    void OnEnable() override;

    static void MenuPlayClick();
    static void MenuStoreClick();
    static void MenuSettingsClick();
    static void MenuAchievementyClick();
};

template <class... Objects>
void Show(Objects&... objects) {
    (objects.SetActive(true), ...);
}

template <class... Objects>
void Hide(Objects&... objects) {
    (objects.SetActive(false), ...);
}

} // namespace quorvex
