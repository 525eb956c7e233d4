/*
 * Builds two summary screens on a common sheet. The shared struct makes the panel, the ribbon, the
 * card and the row for buttons. Each function then adds its own figures and buttons, hands the
 * widgets to a summary component on the root and the moving parts to an animation on the panel.
 * The struct only holds references, so it can go when the function ends while the objects stay in
 * the scene.
 */
#include "gameplay/screens/RoundSummaries.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"

#include <numbers>

namespace quorvex {

namespace {

using namespace theme;

constexpr float sheetHeight = 1000;
constexpr float buttonRow = 190;

/// What both summaries have: a ribbon, an arch of stars, a card for the figures, a kind word, and a row for buttons.
struct ResultSheet {
    // The members are set in the order they are declared, and the later ones hang from earlier
    // ones, so the declarations must keep their order. The button row is centred at 80 - 500 -
    // padding - 95, which puts its top `padding` below the sheet.
    explicit ResultSheet(SceneObject& root)
        : content(root.AddChild("panel", Fill())),
          sheet(AddBox(content, "page", panel, At({0, 80}, {pageWidth - 2 * gap, sheetHeight}))),
          figures(AddBox(sheet, "figures", card, At({0, -55}, {rowWidth - 2 * gap, 210}))),
          buttons(content.AddChild("buttons",
                                   At({0, 80 - sheetHeight / 2 - padding - buttonRow / 2}, {pageWidth, buttonRow}))),
          ribbon(AddPicture(sheet, "ui/ribbon", At({0, -10}, {920, 220}, topEdge))),
          heading{ribbon, AddText(ribbon.Object(), "title", Outlined(68), At({0, gap}, {670, 120})),
                  AddText(sheet, "encouragement", Ink(54), At({0, -300}, {rowWidth - 2 * gap, 220}))} {}

    // Each call adds a new set of stars and dashes, so it is meant for one call a sheet. The low
    // place of the buttons is a full row height under the screen's lower edge, which leaves 95
    // between that edge and the top of the row.
    ResultPanel::Parts Parts(std::vector<Text*> typedFigures) const {
        return {.hviezdy = AddStars(),
                .ciarky = AddDashes(),
                .gombiky = buttons,
                .gombikyDole = {0, -ScreenHeight() / 2 - buttonRow},
                .stuha = heading.stuhaText,
                .povzbudenie = heading.povzbudenie,
                .figures = std::move(typedFigures)};
    }

    // Each star starts in the middle of the figures card, 55 below the sheet's centre, and is
    // paired with the place of its socket.
    std::vector<ResultPanel::Flyer> AddStars() const {
        constexpr int count = 5;
        std::vector<Layout> places;
        for (int i = 0; i < count; ++i) {
            // Runs from -2 to 2, so the middle star belongs at (0, 270) and the outer ones at
            // (-344, 190) and (344, 190), which makes the arch.
            const float fromMiddle = Column(i, count, 1);
            places.push_back(At({fromMiddle * 172, 270 - fromMiddle * fromMiddle * 20}, {168, 168}));
            AddPicture(sheet, "ui/star-socket", places.back());
        }
        std::vector<ResultPanel::Flyer> stars;
        for (const Layout& place : places)
            stars.push_back({&AddPicture(sheet, "ui/star", At({0, -55}, place.sizeDelta)), place.position});
        return stars;
    }

    std::vector<ResultPanel::Flyer> AddDashes() const {
        constexpr int count = 7;
        constexpr Vec2 origin{0, sheetHeight / 2 - 330};
        std::vector<ResultPanel::Flyer> dashes;
        for (int i = 0; i < count; ++i) {
            // The rays fan out from 39 to -39 degrees in steps of 13, around a point 170 above the
            // sheet's centre. On the middle ray the dash is put at 640, which is 140 above the
            // sheet's top, and paired with a place 150 further out, at 790.
            const Transform ray{.origin = origin, .angle = -Column(i, count, 13)};
            Image& dash = AddPicture(sheet, "ui/dash", At(ray.Apply(Vec2{0, 470}), {30, 100}));
            dash.Object().rotation = ray.angle;
            dashes.push_back({&dash, ray.Apply(Vec2{0, 620})});
        }
        return dashes;
    }

    SceneObject& content;
    SceneObject& sheet;
    SceneObject& figures;
    SceneObject& buttons;
    Image& ribbon;
    SummaryHeading heading;
};

void AddFieldResult(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "fieldResult");
    const ResultSheet result(root);
    AddIcon(result.figures, "coin", {-85, 0}, 150);
    Text& coins = AddText(result.figures, "coins", Left(Ink(130)), At({130, 0}, {220, 170}));

    // Both Next buttons share this. The instance is looked up at the click, as the summary is
    // added further down.
    const auto close = [] { BasicMoznostiSumarGO::Instance().KoniecSumaruButtonClick(); };
    SceneObject& plain = result.buttons.AddChild("withoutAdvert");
    AddIconButton(plain, "next", leafButton, At({}, {480, buttonRow})).onClick = close;

    // The two groups overlap in the middle of the row, so they are alternatives, and the summary
    // is given both.
    SceneObject& offer = result.buttons.AddChild("withAdvert");
    AddIconButton(offer, "next", leafButton, At({300, 0}, {360, buttonRow})).onClick = close;
    Button& advert = AddButton(offer, "double", goldButton, At({-200, 0}, {560, buttonRow}));
    advert.onClick = [] { BasicMoznostiSumarGO::Instance().RewardedAdButtonClick(); };
    AddIcon(advert.Object(), "advert", {-165, lift}, 124);
    AddIcon(advert.Object(), "plus", {-30, lift}, 64);
    AddIcon(advert.Object(), "coin", {170, lift}, 104);

    root.Add<BasicMoznostiSumarGO>(BasicMoznostiSumarGO::Widgets{
        .heading = result.heading,
        .pocetMinci = coins,
        .dostupnostReklamy = AddAdvertStatus(result.sheet, At({0, 64}, {rowWidth - 2 * gap, 50}, bottomEdge)),
        .gombikySReklamou = offer,
        .gombikyBezReklamy = plain,
        .gombikReklama = OfferButton(advert),
        .ponukaPocetMinci = AddText(advert.Object(), "offer", Ink(96), At({58, lift}, {100, 130})),
    });
    result.content.Add<AnimationsBasicMoznostiSumarCont>(result.Parts({&coins}));
}

void AddBonusResult(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "bonusResult");
    const ResultSheet result(root);
    Text& answers = AddText(result.figures, "answers", Ink(88), At({-30, 0}, {290, 140}));
    Text& percent = AddText(result.figures, "percent", {.size = 88, .colour = teal}, At({270, 0}, {270, 140}));
    // The three icons lie in the same place, so they too are alternatives for the summary to
    // choose from.
    const auto icon = [&result](const char* name) -> SceneObject& {
        return AddIcon(result.figures, name, {-310, 0}, 170).Object();
    };
    AddIconButton(result.buttons, "next", leafButton, At({}, {480, buttonRow})).onClick =
        SpecialMinihraSumarGO::KoniecSumaruButtonClick;

    root.Add<SpecialMinihraSumarGO>(SpecialMinihraSumarGO::Widgets{
        result.heading, answers, percent, icon("game-choice"), icon("game-true-false"), icon("game-pairs")});
    result.content.Add<AnimationsSpecialMinihraSumarCont>(result.Parts({&answers, &percent}));
}

} // namespace

void AddResultScreens(SceneObject& canvas) {
    AddFieldResult(canvas);
    AddBonusResult(canvas);
}

} // namespace quorvex
