/*
 * Sells hints. A click counts only while the button is unspent and the screen wants a hint; it
 * then greys the button, raises the hint's use event and arranges the reset. Coin, dollar and
 * price events all end in the same availability check.
 */
#include "gameplay/minigames/HintButtons.h"

#include "core/EventManager.h"
#include "core/SoundManager.h"
#include "persistence/SessionManager.h"

namespace quorvex {

HintButton::HintButton(Widgets widgets, const Event<>& used, Event<int>& priceSet)
    : widgets(std::move(widgets)), button(this->widgets.button), used(used), priceSet(priceSet) {}

void HintButton::Click() {
    if (wasUsed || !widgets.isWanted())
        return;
    // Set before the event goes out, so that a coin change raised by one of its handlers finds the
    // button spent and leaves it grey.
    wasUsed = true;
    CheckniCiMozesPouzit();
    Sounds().SpecialAbilitySound();
    used.Raise();
    AwaitReset();
}

void HintButton::OnEnable() {
    Listen(Hub().OnCoinsChange, [this] { CheckniCiMozesPouzit(); });
    Listen(Hub().OnDollarsChange, [this] { CheckniCiMozesPouzit(); });
    Listen(priceSet, [this](int cena) { HintPriceSet(cena); });
    // Hiding the screen cuts short the wait that would have done this.
    wasUsed = false;
    // Repeats the last price received, 0 before the first, and so rechecks the coins with the flag
    // cleared.
    HintPriceSet(cenaHintu);
}

void HintButton::AwaitReset() {
    After(GV::WaitPoPouzitiHintu, [this] { Reset(); });
}

void HintButton::Reset() {
    wasUsed = false;
    CheckniCiMozesPouzit();
}

void HintButton::HintPriceSet(int cena) {
    cenaHintu = cena;
    widgets.cenaHintuText.text = std::to_string(cena);
    CheckniCiMozesPouzit();
}

void HintButton::CheckniCiMozesPouzit() {
    button.SetAvailable(!wasUsed && Session().Coins() >= cenaHintu);
}

HintBombaGO::HintBombaGO(Widgets widgets)
    : HintButton(std::move(widgets), Hub().OnHint5050Use, Hub().OnHintBombaPriceSet) {}

void HintBombaGO::OnEnable() {
    // AwaitReset does nothing for this hint, so this event or a new enabling makes it usable
    // again.
    Listen(Hub().OnHint5050Reset, [this] { Reset(); });
    HintButton::OnEnable();
}

HintCasGO::HintCasGO(Widgets widgets) : HintButton(std::move(widgets), Hub().OnHintCasUse, Hub().OnHintCasPriceSet) {}

HintMozgyGO::HintMozgyGO(Widgets widgets)
    : HintButton(std::move(widgets), Hub().OnHintMozogUse, Hub().OnHintMozogPriceSet) {}

HintPismenoGO::HintPismenoGO(Widgets widgets)
    : HintButton(std::move(widgets), Hub().OnHintPismenkoUse, Hub().OnHintPismenkoPriceSet) {}

} // namespace quorvex
