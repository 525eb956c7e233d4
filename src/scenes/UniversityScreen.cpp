/*
 * Builds the university screen: a building above a page with a grid of student cards. Building and
 * page share one parent, which Rows places below the money bar, so they move as one block. Each
 * card is a button with a StudentGO on it, which receives the card's pictures, pills and texts and
 * handles its click.
 */
#include "core/GV.h"
#include "gameplay/screens/UniverzitaGO.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"

namespace quorvex {

namespace {

using namespace theme;

constexpr int columns = 3;
// Three cards and the two gaps between them fill the row's width: (920 - 40) / 3 = 293.3.
constexpr Vec2 placeSize{(rowWidth - 2 * gap) / columns, 480};

void AddStudent(SceneObject& sheet, int index) {
    const std::string name = "student" + std::to_string(index + 1);
    // Places are counted from the sheet's bottom, so the upper row has one row below it and the
    // lower none. Its centre is at 40 + 10 + 240 + 500 = 790, the lower one's at 290. Index 6
    // would give -1 and land below the sheet, so the grid holds six.
    const int rowsBelow = 1 - index / columns;
    const Vec2 place{Column(index % columns, columns, placeSize.x + gap),
                     padding + 10 + placeSize.y / 2 + static_cast<float>(rowsBelow) * (placeSize.y + gap)};
    Button& button = AddButton(sheet, name, card, At(place, placeSize, bottomEdge));
    SceneObject& student = button.Object();

    // The time and price pills share this one place, so showing both at once would lay one over
    // the other.
    const Layout foot = At({0, -172}, {254, 96});
    Text& time = AddText(AddBox(student, "time", darkPill, foot), "value", Light(48), Fill({gap, 0}));
    Text& price = AddBadge(student, "price", "dollar", lightPill, Ink(52), foot);
    // AddText and AddBadge return the inner text, so the pill around it is reached through
    // Parent(). Name and portrait both follow the index plus one: index 0 loads
    // "students/student1".
    auto& behaviour = student.Add<StudentGO>(StudentGO::Widgets{
        .obrazky = {&AddPicture(student, "ui/student-frame", At({0, 100}, {240, 240})),
                    &AddPicture(student, "students/" + name, At({0, 100}, {190, 190})),
                    &AddIcon(student, "coin", {62, -70}, 72)},
        .cas = *time.Object().Parent(),
        .casText = time,
        .peniaze = *price.Object().Parent(),
        .peniazeText = price,
        .odmenaText = AddText(student, "reward", Ink(56), At({-40, -70}, {130, 80})),
    });
    button.onClick = std::bind_front(&StudentGO::Click, &behaviour);
}

} // namespace

void AddUniversityScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "university");
    root.Add<UniverzitaGO>();
    root.Add<UniverzitaBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsUniverzitaCont>();

    // The building stands on the page in place of a banner.
    constexpr Vec2 building{676, 494};
    // Two rows of 480, the gap between them and 50 above and below make 1080.
    constexpr float sheetHeight = 2 * placeSize.y + gap + 2 * padding + 20;
    // The block is one gap shorter than building and sheet together, so the building's foot
    // overlaps the sheet by 20. One height goes in, so front() has a row to return. On a 1920
    // screen the block is 1554 high and 78 is left above and below it.
    SceneObject& campus = content.AddChild("campus", Rows({building.y - gap + sheetHeight}, 0).front());
    AddPicture(campus, "ui/university", At({0, -building.y / 2}, building, topEdge));
    SceneObject& sheet = AddBox(campus, "page", panel, At({0, sheetHeight / 2}, {pageWidth, sheetHeight}, bottomEdge));
    for (int i = 0; i < GV::PocetUniverzitnychStudentov; ++i)
        AddStudent(sheet, i);
}

} // namespace quorvex
