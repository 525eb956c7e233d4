#pragma once

#include "platform/engine/Text.h"
#include "ui/animation/ScreenPanels.h"
#include "ui/screens/Screen.h"

namespace quorvex {

/// The university's screen, which holds the six students.
class UniverzitaGO : public Screen<UniverzitaGO, AnimationsUniverzitaCont> {};

/// The way from the shop into the university.
struct UniverzitaLogoGO : Component {
    void UniverzitaClick();
};

/// One student, known by the name of its object. It is bought once with dollars, and from then on pays coins after
/// each spell of study, which goes on while the game is closed.
class StudentGO : public Component {
public:
    struct Widgets {
        /// The frame, the head and the reward's coin, whose colour tells the state.
        std::vector<Image*> obrazky;
        SceneObject& cas;
        Text& casText;
        SceneObject& peniaze;
        Text& peniazeText;
        Text& odmenaText;
    };

    explicit StudentGO(Widgets widgets) : widgets(std::move(widgets)) {}

    void Click();

private:
    void OnEnable() override;

    int Price() const;
    int Reward() const;
    bool IsReady() const;
    /// Starts a spell of study.
    void Unlock();
    void CekniCas();

    Widgets widgets;
    /// When the spell of study ends; none for a student not yet bought.
    std::optional<UtcTime> nextRefillDate;
    RoutineList rutiny;
};

} // namespace quorvex
