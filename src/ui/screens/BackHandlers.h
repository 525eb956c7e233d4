#pragma once

#include "core/SceneManager.h"

namespace quorvex {

/// Keeps a screen's window name registered while the screen shows, and leaves the screen on the back key unless a
/// dialog is open.
class BackHandler : public Component {
public:
    void Click();

protected:
    /// A screen without a return step cannot be left.
    BackHandler(std::string_view window, void (*returnStep)()) : window(window), returnStep(returnStep) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string_view window;
    void (*returnStep)();
};

/// The back handler of a running game, which is also left when the application goes to the background.
class GameBackHandler : public BackHandler {
protected:
    using BackHandler::BackHandler;

    void OnEnable() override;

private:
    void AppPause();
};

/// The board's handler. The board is no window, and is left only while none is open.
class GameplayBack : public Component, public ComponentSingleton<GameplayBack> {
public:
    static void Click();

private:
    void Awake() override { Object().SetActive(false); }
    void OnEnable() override;
};

struct MenuBack : BackHandler {
    MenuBack() : BackHandler(SceneData::MenuString, nullptr) {}
};

struct NastaveniaBack : BackHandler {
    NastaveniaBack() : BackHandler(SceneData::NastaveniaString, NavratDoMenu) {}
    static void NavratDoMenu();
};

struct AchievementyBack : BackHandler {
    AchievementyBack() : BackHandler(SceneData::AchievementyString, NavratDoMenu) {}
    static void NavratDoMenu();
};

/// The shop returns to wherever it was opened from.
struct ObchodBack : BackHandler {
    ObchodBack() : BackHandler(SceneData::ObchodString, Navrat) {}
    static void Navrat();
};

struct UniverzitaBack : BackHandler {
    UniverzitaBack() : BackHandler(SceneData::UniverzitaString, NavratDoObchodu) {}
    static void NavratDoObchodu();
};

struct SumarBack : BackHandler {
    SumarBack() : BackHandler(SceneData::SumarString, NavratDoHry) {}
    static void NavratDoHry();
};

struct BonusBack : BackHandler {
    BonusBack() : BackHandler(SceneData::BonusString, NavratDoHry) {}
    static void NavratDoHry();
};

/// On an object of its own, which is off during a basic field: that game cannot be left.
struct BasicBack : GameBackHandler, ComponentSingleton<BasicBack> {
    BasicBack() : GameBackHandler(SceneData::SpecialBasicQuestionString, NavratDoBonusu) {}
    static void NavratDoBonusu();
};

struct TfBack : GameBackHandler {
    TfBack() : GameBackHandler(SceneData::TFQuestionString, NavratDoBonusu) {}
    static void NavratDoBonusu();
};

struct PexesoBack : GameBackHandler {
    PexesoBack() : GameBackHandler(SceneData::PexesoQuestionString, NavratDoBonusu) {}
    static void NavratDoBonusu();
};

struct TravelBack : GameBackHandler {
    TravelBack() : GameBackHandler(SceneData::TravelQuestionString, NavratDoSumaru) {}
    static void NavratDoSumaru();
};

} // namespace quorvex
