#pragma once

#include "platform/engine/Text.h"
#include "ui/animation/AnimationsPeneteStatsCont.h"

namespace quorvex {

class SessionManager;

/// A number on the money bar. It follows one value of the economy, and has an icon float when that changes.
class HudCounter : public Component {
protected:
    struct Source {
        int (SessionManager::*value)() const;
        Event<>& changed;
        Event<int>& changedBy;
        void (AnimationsPeneteStatsCont::*plus)(const Callbacks&);
        void (AnimationsPeneteStatsCont::*minus)(const Callbacks&);
    };

    HudCounter(Text& text, const Source& source) : text(text), source(source) {}

private:
    void OnEnable() override;

    void Redraw();
    void Float(int incrDescr);

    Text& text;
    Source source;
    bool isAnimating = false;
};

struct LivesGO : HudCounter {
    explicit LivesGO(Text& text);
};

struct CoinesGO : HudCounter {
    explicit CoinesGO(Text& text);
};

struct DollarsGO : HudCounter {
    explicit DollarsGO(Text& text);
};

/// The time until the next life comes back, shown while any is missing.
class LivesRefillGO : public Component {
public:
    explicit LivesRefillGO(Text& refillCountdownText) : refillCountdownText(refillCountdownText) {}

    void TryLifeRefillCountdown();

private:
    void Awake() override { refillCountdownText.colour.a = 0; }
    void OnEnable() override;
    std::optional<Seconds> NextWorkIn() const override;
    void Update() override;

    Text& refillCountdownText;
    bool maBezatOdpocet = false;
};

} // namespace quorvex
