#pragma once

#include "gameplay/minigames/HintButtons.h"
#include "gameplay/screens/TimeCounter.h"
#include "scenes/Theme.h"

/// What the screens of the games have in common.
namespace quorvex::theme {

/// The row over a timed game: how far it has come, and its clock.
struct StatusRow {
    static constexpr float height = 110;

    StatusRow(SceneObject& screen, const Layout& layout);

    SceneObject& row;
    Text& progress;
    TimeCounter& clock;
};

/// A question or a clue on its panel, which is the text's parent.
Text& AddQuestionPanel(SceneObject& screen, const Layout& layout);

/// The bar of hints, laid out below the bottom edge.
SceneObject& AddHintBar(SceneObject& screen);
HintButton::Widgets AddHintWidgets(SceneObject& bar, const std::string& icon, float x);

template <class Hint>
void AddHint(SceneObject& bar, const std::string& icon, float x, std::function<bool()> isWanted) {
    HintButton::Widgets widgets = AddHintWidgets(bar, icon, x);
    widgets.isWanted = std::move(isWanted);
    widgets.button.onClick = std::bind_front(&HintButton::Click, &widgets.button.Object().Add<Hint>(widgets));
}

} // namespace quorvex::theme
