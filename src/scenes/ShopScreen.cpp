/*
 * Builds the shop as a tree of scene objects. The root holds a panel, the panel holds a page, and
 * the page stacks four shelves from its top down, then the advert status line and the university
 * card, both measured from its bottom. The page's height is the sum of those parts, so the two
 * stacks meet without a gap or an overlap. Each button's click goes to a component placed on its
 * row or card, and ObchodGO is added last because it is handed texts that must exist first.
 */
#include "gameplay/screens/UniverzitaGO.h"
#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/ObchodGO.h"

namespace quorvex {

namespace {

using namespace theme;

// Gives both the size and the place of a shelf's button: its centre lies 250 / 2 + 26 = 151 from
// the row's right edge, which leaves 26 free beside it.
constexpr Vec2 buyButton{250, 144};
constexpr float universityHeight = 400;
constexpr float statusHeight = 70;

// Its members are references, so a const Shelf still lets the caller set the button's onClick.
struct Shelf {
    SceneObject& row;
    Text& reward;
    Button& button;
};

// Runs from 200 on a 1920 screen to 250 on a 2400 one. The shelves' places and the page's height
// both use it, so they grow together.
float ShelfHeight() {
    return ByHeight(200, 250);
}

Shelf AddShelf(SceneObject& sheet, int index, const std::string& name, const std::string& icon, Skin buttonSkin) {
    // Offsets from the top edge are negative downwards. With shelves 200 high, shelf 0 is centred
    // at -132 - 100 = -232 and shelf 1 a further 220 down, at -452.
    const float y = -Page::headHeight - ShelfHeight() / 2 - static_cast<float>(index) * (ShelfHeight() + gap);
    SceneObject& row = AddBox(sheet, name, card, At({0, y}, {rowWidth, ShelfHeight()}, topEdge));
    AddIcon(row, icon, {100, 0}, 140, leftEdge);
    // The reward is centred 410 from the left and 420 wide, so it spans 200 to 620 and ends 24
    // before the button, which starts at 920 - 276 = 644. Shelves 0 to 2 have large text; the
    // fourth has 44.
    return {row, AddText(row, "reward", Left(Ink(index < 3 ? 72 : 44)), At({410, 0}, {420, 150}, leftEdge)),
            AddButton(row, "buy", buttonSkin, At({-buyButton.x / 2 - 26, 0}, buyButton, rightEdge))};
}

template <class Item>
void AddAdvertItem(SceneObject& sheet, int index, const std::string& name, const std::string& icon) {
    const Shelf shelf = AddShelf(sheet, index, name, icon, tealButton);
    AddIcon(shelf.button.Object(), "advert", {0, lift}, 104);
    // The click handler keeps a bare pointer to the component on the row, so the two must live
    // equally long.
    shelf.button.onClick = std::bind_front(&Item::Click, &shelf.row.Add<Item>(shelf.reward, shelf.button));
}

void AddLifeSlotItem(SceneObject& sheet, int index) {
    const Shelf shelf = AddShelf(sheet, index, "lifeSlot", "heart-plus", goldButton);
    AddIcon(shelf.button.Object(), "dollar", {-50, lift}, 96);
    // The dollar icon spans -98 to -2 and the price 2 to 102, so they sit side by side on the
    // button.
    Text& price = AddText(shelf.button.Object(), "price", Ink(60), At({52, lift}, {100, 90}));
    shelf.button.onClick =
        std::bind_front(&ShopItem::Click, &shelf.row.Add<ObchodMaxZivoty>(shelf.reward, shelf.button, price));
}

} // namespace

void AddShopScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "shop");
    root.Add<ObchodBack>();
    SceneObject& content = root.AddChild("panel", Fill());
    content.Add<AnimationsObchodCont>();

    // Distance from the page's bottom to the top of the university card: 40 + 10 + 400 = 450, of
    // which 50 is margin.
    constexpr float footHeight = padding + 10 + universityHeight;
    // The last shelf has no gap below it, hence the subtracted one. On a 1920 screen this gives
    // 132 + 880 - 20 + 70 + 450 = 1512, within the 1570 of Page::FullHeight. A fifth shelf would
    // need the 4 raised too.
    const Page page(content, Page::headHeight + 4 * (ShelfHeight() + gap) - gap + statusHeight + footHeight);
    AddAdvertItem<ObchodMinceReklama>(page.sheet, 0, "coinsItem", "coin");
    AddAdvertItem<ObchodSrdceReklama>(page.sheet, 1, "lifeItem", "heart");
    AddAdvertItem<ObchodDolareReklama>(page.sheet, 2, "dollarItem", "dollar");
    AddLifeSlotItem(page.sheet, 3);

    SceneObject& university =
        AddBox(page.sheet, "entrance", card,
               At({0, footHeight - universityHeight / 2}, {rowWidth, universityHeight}, bottomEdge));
    AddPicture(university, "ui/university", At({-210, 0}, {442, 323}));
    Button& enter = AddButton(university, "enter", leafButton, At({230, -70}, {400, buttonHeight}));
    enter.onClick = std::bind_front(&UniverzitaLogoGO::UniverzitaClick, &university.Add<UniverzitaLogoGO>());

    root.Add<ObchodGO>(ObchodGO::Widgets{
        .obchodNazovText = page.AddTitle(),
        .univerzitaNazovText = AddText(university, "name", Ink(56), At({230, 90}, {410, 100})),
        .univerzitaVstupitText = AddCaption(enter.Object(), Light(56)),
        .dostupnostReklamy =
            AddAdvertStatus(page.sheet, At({0, footHeight + statusHeight / 2}, {rowWidth, statusHeight}, bottomEdge)),
    });
}

} // namespace quorvex
