#pragma once

#include "ui/animation/AnimationsPeneteStatsCont.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The main menu, whose buttons only tell the hub.
class MenuGO : public Screen<MenuGO, AnimationsUvodnaObrazovkaCont> {
public:
    static void MenuPlayClick();
    static void MenuStoreClick();
    static void MenuSettingsClick();
};

/// The menu's achievements button, which comes and goes in a corner of its own.
class AchievementyGombikGO : public Screen<AchievementyGombikGO, AnimationsAchievementyGombikCont> {
public:
    static void Click();
};

/// The on-screen back button, which does what the back key does.
class BackGO : public Screen<BackGO, AnimationsBackCont> {
public:
    static void Click();
};

/// The money bar.
class PenezeStatsGO : public Screen<PenezeStatsGO, AnimationsPeneteStatsCont> {};

/// The background behind every screen but the board. Unlike the others it is there from the start.
class UIBGGO : public Component, public ComponentSingleton<UIBGGO> {
    void Start() override { Object().Get<SafeAreaFitter>()->ApplySafeArea(); }
};

} // namespace quorvex
