#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Singleton.h"
#include "ui/animation/SlidingPart.h"

namespace quorvex {

/// A panel that waits beyond the right edge, slides to the centre and leaves to the left.
class SlidingPanel : public Component {
public:
    /// Measures the two off-screen positions and parks the panel at the right one.
    void NastavAnimZaciatok();

protected:
    enum class Leaves { FromTheCentre, FromWhereItStands };

    SlidingPanel(Seconds duration, Leaves leaves) : duration(duration), leaves(leaves) {}

    void SlideIn(Callbacks callbacks);
    void SlideOut(Callbacks callbacks);

private:
    std::optional<SlidingPart> panel;
    Seconds duration;
    Leaves leaves;
};

/// The main menu.
struct AnimationsUvodnaObrazovkaCont : SlidingPanel, ComponentSingleton<AnimationsUvodnaObrazovkaCont> {
    AnimationsUvodnaObrazovkaCont() : SlidingPanel(800ms, Leaves::FromTheCentre) {}
    void PlayUvodnaObrazovkaIn(Callbacks callbacks = {}) { SlideIn(std::move(callbacks)); }
    void PlayUvodnaObrazovkaOut(Callbacks callbacks = {}) { SlideOut(std::move(callbacks)); }
};

/// The shop.
struct AnimationsObchodCont : SlidingPanel, ComponentSingleton<AnimationsObchodCont> {
    AnimationsObchodCont() : SlidingPanel(700ms, Leaves::FromWhereItStands) {}
    void PlayObchodIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayObchodOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The settings.
struct AnimationsNastaveniaCont : SlidingPanel, ComponentSingleton<AnimationsNastaveniaCont> {
    AnimationsNastaveniaCont() : SlidingPanel(700ms, Leaves::FromWhereItStands) {}
    void PlayNastaveniaIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayNastaveniaOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The list of achievements.
struct AnimationsAchievementyCont : SlidingPanel, ComponentSingleton<AnimationsAchievementyCont> {
    AnimationsAchievementyCont() : SlidingPanel(700ms, Leaves::FromWhereItStands) {}
    void PlayAchievementyIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayAchievementyOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The university.
struct AnimationsUniverzitaCont : SlidingPanel, ComponentSingleton<AnimationsUniverzitaCont> {
    AnimationsUniverzitaCont() : SlidingPanel(800ms, Leaves::FromTheCentre) {}
    void PlayUniverzitaIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayUniverzitaOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The block summary.
struct AnimationsSumarLeveluCont : SlidingPanel, ComponentSingleton<AnimationsSumarLeveluCont> {
    AnimationsSumarLeveluCont() : SlidingPanel(700ms, Leaves::FromTheCentre) {}
    void PlaySumarIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlaySumarOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The bonus screen, whose three game icons hop while it shows.
class AnimationsBonusCont : public SlidingPanel, public ComponentSingleton<AnimationsBonusCont> {
public:
    explicit AnimationsBonusCont(const std::vector<SceneObject*>& gameIcons);

    void PlayBonusIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayBonusOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
    /// Sets the icons hopping from their places of rest, until the screen is hidden.
    void PlayIkonyMinihierYoyo();

private:
    struct Icon {
        SceneObject* object;
        Vec2 rest;
    };

    void OnDisable() override { StopIcons(); }
    void StopIcons();

    std::vector<Icon> icons;
};

/// A button that is laid out beyond a corner of the screen and comes in to its anchor.
class CornerButton : public Component {
public:
    void NastavAnimZaciatok() { hidden = Object().position; }

protected:
    void MoveIn();
    void MoveOut(Callbacks callbacks);

private:
    Vec2 hidden;
};

/// The back button.
struct AnimationsBackCont : CornerButton, ComponentSingleton<AnimationsBackCont> {
    void PlayBackIn() { MoveIn(); }
    void PlayBackOut(Callbacks callbacks = {}) { MoveOut(std::move(callbacks)); }
};

/// The menu's achievements button.
struct AnimationsAchievementyGombikCont : CornerButton, ComponentSingleton<AnimationsAchievementyGombikCont> {
    void PlayAchievementyGombikIn() { MoveIn(); }
    void PlayAchievementyGombikOut() { MoveOut({}); }
};

/// The notice of an unlocked achievement, laid out below the bottom edge.
class AnimationsAchievementsShowerCont : public Component, public ComponentSingleton<AnimationsAchievementsShowerCont> {
public:
    void NastavAnimZaciatok() { dole = Object().position; }
    void AchievementsShowerIn(Callbacks callbacks);
    void AchievementsShowerOut(Callbacks callbacks);

private:
    Vec2 dole;
};

/// The background that hides the board behind the other screens.
class AnimationsBGCont : public Component, public ComponentSingleton<AnimationsBGCont> {
public:
    explicit AnimationsBGCont(Image& bg) : bg(bg) {}

    void PlayBGVisible(Callbacks callbacks, Seconds duration = 700ms);
    void PlayBGInvisible(Callbacks callbacks, Seconds duration = 700ms);

private:
    Image& bg;
};

/// The panel of a dialog.
struct DialogPanel : SlidingPanel {
    DialogPanel() : SlidingPanel(500ms, Leaves::FromWhereItStands) {}
    void PlayOznamIn(Callbacks callbacks) { SlideIn(std::move(callbacks)); }
    void PlayOznamOut(Callbacks callbacks) { SlideOut(std::move(callbacks)); }
};

/// The panel of a dialog from behind which the mascot pops up.
class MascotDialogPanel : public DialogPanel {
public:
    /// The mascot is laid out at his hiding place, and shows at `hore`.
    MascotDialogPanel(SceneObject& fernik, Vec2 hore) : fernik(fernik), dole(fernik.position), hore(hore) {}

    void PlayFernikHore(Callbacks callbacks);
    void PlayFernikDole(Callbacks callbacks);

private:
    SceneObject& fernik;
    Vec2 dole;
    Vec2 hore;
};

struct AnimationsGenericOznamCont : MascotDialogPanel, ComponentSingleton<AnimationsGenericOznamCont> {
    using MascotDialogPanel::MascotDialogPanel;
};
struct AnimationsYesNoOznamCont : MascotDialogPanel, ComponentSingleton<AnimationsYesNoOznamCont> {
    using MascotDialogPanel::MascotDialogPanel;
};
struct AnimationsUserPlatbaOznamCont : DialogPanel, ComponentSingleton<AnimationsUserPlatbaOznamCont> {};
struct AnimationsUserPlatbaExtendedOznamCont : DialogPanel,
                                               ComponentSingleton<AnimationsUserPlatbaExtendedOznamCont> {};

} // namespace quorvex
