/*
 * Builds the settings page: a sheet with an emblem, nine rows and a version line at the foot. Each
 * row is one button with an icon, a caption and either a picture of its state or a sign, and its
 * click goes to the behaviour added to the same row. The captions are collected on the way and
 * given to the screen component at the end, once the list is complete.
 */
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/NastaveniaGO.h"

namespace quorvex {

namespace {

using namespace theme;

/// Lays the rows down the page, each one button from end to end, and keeps their captions for the screen.
class RowList {
public:
    // Has to match the number of rows added below, seven settings and two commands, because the
    // sheet's height is worked out before they exist.
    static constexpr int count = 9;
    static float Pitch() { return ByHeight(148, 184); }

    explicit RowList(SceneObject& sheet) : sheet(sheet) {}

    /// A row whose behaviour shows its state in a picture.
    template <class Behaviour>
    void AddSetting(const std::string& icon, std::string UILanguageSO::*caption, Vec2 pictureSize = {180, 99}) {
        SceneObject& row = AddRow(icon, caption);
        Bind(row, row.Add<Behaviour>(row.AddChild("state", At(controlPlace, pictureSize, rightEdge)).Add<Image>("")));
    }

    /// A row that does something.
    template <class Behaviour>
    void AddCommand(const std::string& icon, std::string UILanguageSO::*caption, Skin skin, const std::string& sign) {
        SceneObject& row = AddRow(icon, caption);
        AddIcon(AddBox(row, "control", skin, At(controlPlace, {180, 116}, rightEdge)), sign, {0, lift}, 68);
        Bind(row, row.Add<Behaviour>());
    }

    // Also serves as the count of rows so far, which places the next one.
    std::vector<NastaveniaGO::Caption> captions;

private:
    static constexpr Vec2 controlPlace{-116, 0};

    SceneObject& AddRow(const std::string& icon, std::string UILanguageSO::*caption) {
        // The half puts y in the middle of the row. With a pitch of 148 the third row finds two
        // captions and lies 2.5 * 148 = 370 under the head, so its own caption may be stored only
        // after this.
        const float y = -Page::headHeight - Pitch() * (static_cast<float>(captions.size()) + 0.5F);
        SceneObject& row = AddButton(sheet, icon, card, At({0, y}, {rowWidth, Pitch() - 14}, topEdge)).Object();
        AddIcon(row, icon, {76, 0}, 96, leftEdge);
        // The caption is kept as a pointer to a member, so the same label can be filled from
        // whichever language is in use.
        captions.push_back({&AddText(row, "caption", Left(Ink(42)), At({425, 0}, {550, 120}, leftEdge)), caption});
        return row;
    }

    template <class Behaviour>
    static void Bind(SceneObject& row, Behaviour& behaviour) {
        row.Get<Button>()->onClick = std::bind_front(&Behaviour::Click, &behaviour);
    }

    SceneObject& sheet;
};

} // namespace

void AddSettingsScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "settingsScreen");
    root.Add<NastaveniaBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsNastaveniaCont>();

    constexpr float footHeight = 100;
    // The version line is centred 64 above the bottom and 50 high, so it fits in the foot of 100,
    // clear of the last row.
    const Page page(content, Page::headHeight + RowList::count * RowList::Pitch() + footHeight);
    page.AddEmblem("settings");

    using T = UILanguageSO;
    RowList rows(page.sheet);
    rows.AddSetting<LanguagesGO>("globe", &T::nastaveniaJazyk, {156, 104});
    rows.AddSetting<HudbaGO>("music", &T::nastaveniaHudba);
    rows.AddSetting<ZvukyGO>("sound", &T::nastaveniaZvuky);
    rows.AddSetting<VibracieGO>("vibration", &T::nastaveniaVibracie);
    rows.AddSetting<NotifikacieGO>("bell", &T::nastaveniaNotifikacie);
    rows.AddSetting<InvertovanieGO>("swipe", &T::nastaveniaInvertovanieOvladania);
    rows.AddSetting<UserConsentGO>("privacy", &T::nastaveniaPersonalizovaneReklamy);
    rows.AddCommand<ResetTutorialsGO>("tutorial", &T::nastaveniaResetnutTutorialniky, tealButton, "replay");
    rows.AddCommand<DeleteProgressGO>("trash", &T::nastaveniaZmazatProgress, coralButton, "cross");

    root.Add<NastaveniaGO>(NastaveniaGO::Widgets{
        .captions = rows.captions,
        .verzia = AddText(page.sheet, "version", Ink(36), At({0, 64}, {rowWidth, 50}, bottomEdge)),
        .zapnutyGombik = "ui/toggle-on",
        .vypnutyGombik = "ui/toggle-off",
    });
}

} // namespace quorvex
