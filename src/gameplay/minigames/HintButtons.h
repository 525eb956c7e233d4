#pragma once

#include "platform/engine/Text.h"
#include "ui/screens/OfferButton.h"

namespace quorvex {

/// A button that sells one hint. It only announces the purchase: the running game takes the coins, and the screen
/// applies the effect. It is grey while the player cannot pay, and for a while after use.
class HintButton : public Component {
public:
    struct Widgets {
        Button& button;
        Text& cenaHintuText;
        /// Whether the screen would act on a hint now. One that it would ignore is not sold.
        std::function<bool()> isWanted;
    };

    void Click();

protected:
    HintButton(Widgets widgets, const Event<>& used, Event<int>& priceSet);

    void OnEnable() override;
    /// Arranges for `Reset` after a use; unless overridden, a second later.
    virtual void AwaitReset();
    void Reset();

private:
    void HintPriceSet(int cena);
    void CheckniCiMozesPouzit();

    Widgets widgets;
    OfferButton button;
    const Event<>& used;
    Event<int>& priceSet;
    bool wasUsed = false;
    int cenaHintu = 0;
};

/// 50:50, once a question.
class HintBombaGO : public HintButton {
public:
    explicit HintBombaGO(Widgets widgets);

private:
    void OnEnable() override;
    void AwaitReset() override {}
};

/// More time.
struct HintCasGO : HintButton {
    explicit HintCasGO(Widgets widgets);
};

/// The question answers itself.
struct HintMozgyGO : HintButton {
    explicit HintMozgyGO(Widgets widgets);
};

/// One right letter.
struct HintPismenoGO : HintButton {
    explicit HintPismenoGO(Widgets widgets);
};

} // namespace quorvex
