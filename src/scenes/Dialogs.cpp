/*
 * Builds four dialogs: out of lives, payment, notice and question. The Dialog helper makes the
 * part they share, a root with the shade and a sliding panel; each function then fills a sheet and
 * hands its widgets to a view component. The order within a function matters: the mascot comes
 * before the sheet that hides it, and the view before the actions bound to it.
 */
#include "platform/engine/Canvas.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/dialogs/OznamDialogs.h"
#include "ui/dialogs/PaymentDialogs.h"

#include <algorithm>

namespace quorvex {

namespace {

using namespace theme;

constexpr float dialogWidth = pageWidth - 2 * gap;
constexpr float innerWidth = dialogWidth - 2 * padding - gap;
/// From a dialog's bottom edge to the middle of its buttons.
constexpr float buttonLine = 140;

/// Dims the screen behind a dialog, the more the nearer the dialog is to the middle.
class Shade : public Component {
public:
    explicit Shade(const SceneObject& dialog) : dialog(dialog) {}

private:
    void Draw(Canvas& canvas) const override {
        // Full in the middle and zero from one dialog width away on either side, where the clamp
        // holds it: at half a width the nearness is 0.5 and the alpha 65 of 255.
        const float nearness = std::clamp(1 - std::abs(dialog.position.x) / dialogWidth, 0.0F, 1.0F);
        canvas.DrawPicture("ui/solid", 0, ink.WithAlpha(static_cast<std::uint8_t>(130 * nearness)), false);
    }

    const SceneObject& dialog;
};

/// A root that swallows every tap outside the dialog, and the part of it that slides.
struct Dialog {
    Dialog(SceneObject& canvas, const std::string& name, float height)
        : root(AddScreenRoot(canvas, name)), sliding(root.AddChild("panel", At({0, -60}, {dialogWidth, height}))) {
        // A plain widget catches what the panel's widgets leave, since children are asked before
        // their parent.
        root.Add<Widget>();
        // The shade sits on the root, so it stays put while the panel moves.
        root.Add<Shade>(sliding);
    }

    SceneObject& AddSheet() const { return AddBox(sliding, "page", panel, Fill()); }

    /// The mascot hides behind the sheet, so this comes first.
    template <class Container>
    void AddMascot(const std::string& picture) const {
        constexpr Vec2 size{360, 340};
        // The mascot begins with its top a gap below the sheet's upper edge, so the sheet covers
        // it. The second position is higher, with only the lowest strip of the picture, one
        // padding high, behind the sheet.
        SceneObject& mascot = AddPicture(sliding, picture, At({-220, -size.y / 2 - gap}, size, topEdge)).Object();
        sliding.Add<Container>(mascot, Vec2{-220, size.y / 2 - padding});
    }

    // Has to stay declared before the panel: members are initialised in this order, and the panel
    // is made as a child of the root.
    SceneObject& root;
    SceneObject& sliding;
};

Text& AddMessage(SceneObject& sheet, float height) {
    // Half the height is added so that the text begins at the same distance from the top whatever
    // its height.
    return AddText(sheet, "message", Ink(54), At({0, -padding - gap - height / 2}, {innerWidth, height}, topEdge));
}

void AddNotice(SceneObject& canvas) {
    // The helper may go when the function ends, as it holds only references to objects that stay
    // in the scene.
    const Dialog dialog(canvas, "notice", 760);
    dialog.AddMascot<AnimationsGenericOznamCont>("mascot/peek");
    SceneObject& sheet = dialog.AddSheet();
    Button& button = AddButton(sheet, "continue", leafButton, At({0, buttonLine}, {660, buttonHeight}, bottomEdge));

    // Caption and countdown share the button: the first ends 155 right of the middle and the
    // second begins at 160.
    auto& view = dialog.root.Add<GenericOznamGO>(GenericOznamGO::Widgets{
        .textOznamu = AddMessage(sheet, 450),
        .textPopisCountera = AddText(button.Object(), "caption", Light(56), At({-65, lift}, {440, 100})),
        .textCountera = AddText(button.Object(), "countdown", Light(44), At({225, lift}, {130, 100})),
    });
    dialog.root.Add<GenericOznamBack>();
    button.onClick = std::bind_front(&GenericOznamGO::Click, &view);
}

void AddQuestion(SceneObject& canvas) {
    const Dialog dialog(canvas, "yesNo", 700);
    dialog.AddMascot<AnimationsYesNoOznamCont>("mascot/ask");
    SceneObject& sheet = dialog.AddSheet();

    auto& view = dialog.root.Add<YesNoOznamGO>(AddMessage(sheet, 390));
    dialog.root.Add<YesNoOznamBack>();
    // Two buttons this wide, 200 to either side of the middle, leave 40 between them.
    constexpr Vec2 size{360, buttonHeight};
    AddIconButton(sheet, "cross", coralButton, At({-200, buttonLine}, size, bottomEdge)).onClick =
        std::bind_front(&YesNoOznamGO::ClickNo, &view);
    AddIconButton(sheet, "check", leafButton, At({200, buttonLine}, size, bottomEdge)).onClick =
        std::bind_front(&YesNoOznamGO::ClickYes, &view);
}

void AddPayment(SceneObject& canvas) {
    const Dialog dialog(canvas, "payment", 700);
    dialog.sliding.Add<AnimationsUserPlatbaOznamCont>();
    SceneObject& sheet = dialog.AddSheet();

    // Three columns 290 apart, each 250 wide, leave 40 between the buttons.
    const auto option = [](int column) { return At({Column(column, 3, 290), 230}, {250, 250}, bottomEdge); };
    Button& refuse = AddButton(sheet, "refuse", roundFace, option(0));
    AddIcon(refuse.Object(), "false", {0, lift}, 130);
    Button& advert = AddIconButton(sheet, "advert", roundFace, option(1));
    Button& pay = AddButton(sheet, "pay", roundFace, option(2));
    // Coin and dollar take the same spot on the button, and the view gets both.
    SceneObject& coin = AddIcon(pay.Object(), "coin", {0, 52}, 112).Object();
    SceneObject& dollar = AddIcon(pay.Object(), "dollar", {0, 52}, 112).Object();

    using View = UserPlatbaOznamGO;
    auto& view = dialog.root.Add<View>(View::Widgets{
        .textOznamu = AddMessage(sheet, 260),
        .dostupnostReklamy = AddAdvertStatus(sheet, At({0, 68}, {innerWidth, 50}, bottomEdge)),
        .mena = OfferButton(pay),
        .sumaMena = AddText(pay.Object(), "price", Outlined(76), At({0, -42}, {170, 96})),
        .mince = coin,
        .dolare = dollar,
        .reklama = OfferButton(advert),
        .reklamaPlatbaGobj = advert.Object(),
    });
    refuse.onClick = std::bind_front(&View::ClickNo, &view);
    advert.onClick = std::bind_front(&View::ClickReklama, &view);
    pay.onClick = std::bind_front(&View::ClickPlatbaMena, &view);
}

struct Reward {
    Text& amount;
    Button& button;
};

Reward AddReward(SceneObject& sheet, const std::string& icon, float x) {
    SceneObject& offer = AddBox(sheet, icon + "Offer", card, At({x, 60}, {400, 480}));
    AddIcon(offer, icon, {0, 135}, 160);
    return {AddText(offer, "amount", Ink(68), At({0, 0}, {300, 90})),
            AddIconButton(offer, "advert", tealButton, At({0, -135}, {320, 150}))};
}

void AddOutOfLives(SceneObject& canvas) {
    const Dialog dialog(canvas, "outOfLives", 900);
    dialog.sliding.Add<AnimationsUserPlatbaExtendedOznamCont>();
    SceneObject& sheet = dialog.AddSheet();
    SceneObject& banner = AddPicture(sheet, "ui/banner", At({0, -10}, {920, 220}, topEdge)).Object();
    // Offers 400 wide at 215 to either side leave 30 between them.
    const Reward life = AddReward(sheet, "heart", -215);
    const Reward coins = AddReward(sheet, "coin", 215);

    using View = UserPlatbaExtendedOznamGO;
    auto& view = dialog.root.Add<View>(View::Widgets{
        .nadpisText = AddText(banner, "title", Light(68), At({0, gap}, {660, 120})),
        .dostupnostReklamy = AddAdvertStatus(sheet, At({0, 242}, {innerWidth, 50}, bottomEdge)),
        .odmenaZivotReklama = life.amount,
        .zivotReklamaGombik = OfferButton(life.button),
        .odmenaMinceReklama = coins.amount,
        .minceReklamaGombik = OfferButton(coins.button),
    });
    life.button.onClick = std::bind_front(&View::ClickZivotReklama, &view);
    coins.button.onClick = std::bind_front(&View::ClickMinceReklama, &view);
    // Bound without a name, as the view does not take this button among its widgets.
    AddIconButton(sheet, "next", leafButton, At({0, buttonLine - 10}, {480, buttonHeight}, bottomEdge)).onClick =
        std::bind_front(&View::ClickPokracovat, &view);
}

} // namespace

void AddDialogs(SceneObject& canvas) {
    // Later roots lie in front, so a notice or a question covers a payment dialog and takes the
    // touches first.
    AddOutOfLives(canvas);
    AddPayment(canvas);
    AddNotice(canvas);
    AddQuestion(canvas);
}

} // namespace quorvex
