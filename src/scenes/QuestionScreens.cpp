/*
 * Builds the two question screens, one with four answers and one with true and false. Both go from
 * layout, status row, question and answers to the screen component, and only then to the clicks
 * and hints, which need a reference to it. The animation comes last, as it takes the parts made
 * before it.
 */
#include "gameplay/screens/QuestionScreen.h"
#include "scenes/GameParts.h"
#include "scenes/MainScene.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

namespace {

using namespace theme;

constexpr float hintPitch = 280;

// Button i reports i, so the list has to be in the order the screen was given. The index is
// captured by value, as it changes with the loop.
void BindAnswers(QuestionScreen& screen, const std::vector<Tile>& answers) {
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i].button->onClick = [&screen, i] { screen.Click(i); };
}

void AddMultipleChoiceScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "choice");
    root.AddChild("back").Add<BasicBack>();

    const float answerHeight = ByHeight(164, 196);
    const std::vector<Layout> rows =
        Rows({StatusRow::height, ByHeight(460, 620), 4 * answerHeight + 3 * gap}, hintBarHeight);
    const StatusRow status(root, rows[0]);
    Text& question = AddQuestionPanel(root, rows[1]);

    std::vector<Tile> answers;
    std::array<SceneObject*, 4> sliding{};
    for (int i = 0; i < 4; ++i) {
        // The answers hang from the root and are given to the animation one by one, so the row's
        // own position has to be added here. Column is subtracted to put answer 0 on top.
        const Vec2 place{0, rows[2].position.y - Column(i, 4, answerHeight + gap)};
        answers.push_back(AddTile(root, "answer" + std::to_string(i), 60, At(place, {pageWidth, answerHeight})));
        sliding.at(i) = &answers.back().face->Object();
    }

    auto& screen = root.Add<BasicQuestionGO>(QuestionScreen::Widgets{question, status.progress, status.clock, answers});
    BindAnswers(screen, answers);

    SceneObject& hints = AddHintBar(root);
    const auto isAnswering = std::bind_front(&QuestionScreen::CanAnswer, &screen);
    AddHint<HintBombaGO>(hints, "bomb", -hintPitch, isAnswering);
    AddHint<HintCasGO>(hints, "hourglass", 0, isAnswering);
    AddHint<HintMozgyGO>(hints, "brain", hintPitch, isAnswering);
    root.Add<AnimationsMoznostiCont>(hints, status.row, *question.Object().Parent(), sliding);
}

void AddTrueFalseScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "trueFalse");
    root.Add<TfBack>();

    const Vec2 answerSize{(pageWidth - padding) / 2, ByHeight(420, 500)};
    const std::vector<Layout> rows = Rows({StatusRow::height, ByHeight(700, 880), answerSize.y}, hintBarHeight);
    const StatusRow status(root, rows[0]);
    Text& statement = AddQuestionPanel(root, rows[1]);

    // Here the animation takes the pair as one object, so both answers hang from it and their
    // places are relative to it.
    SceneObject& buttons = root.AddChild("answers", rows[2]);
    std::vector<Tile> answers;
    // The order fixes the indices: 0 is true and 1 is false.
    for (const char* sign : {"true", "false"}) {
        const Vec2 place{Column(static_cast<int>(answers.size()), 2, answerSize.x + padding), 0};
        Button& button = AddIconButton(buttons, sign, face, At(place, answerSize));
        // The label of the tile is left out, since these answers show a sign and no text.
        answers.push_back({&button, button.Object().Get<Image>()});
    }

    auto& screen = root.Add<TrueFalseGO>(QuestionScreen::Widgets{statement, status.progress, status.clock, answers});
    BindAnswers(screen, answers);

    SceneObject& hints = AddHintBar(root);
    const auto isAnswering = std::bind_front(&QuestionScreen::CanAnswer, &screen);
    // Two hints at -140 and 140 keep the pitch of 280.
    AddHint<HintCasGO>(hints, "hourglass", -hintPitch / 2, isAnswering);
    AddHint<HintMozgyGO>(hints, "brain", hintPitch / 2, isAnswering);
    root.Add<AnimationsTrueFalseCont>(hints, status.row, *statement.Object().Parent(), buttons);
}

} // namespace

void AddQuestionScreens(SceneObject& canvas) {
    AddMultipleChoiceScreen(canvas);
    AddTrueFalseScreen(canvas);
}

} // namespace quorvex
