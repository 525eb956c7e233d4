#pragma once

#include "platform/engine/Input.h"

namespace quorvex {

/// The global input switch, and the source of the hub's back-key event. Its object's first child carries the event
/// dispatcher, the input module and the touch gestures.
class EventManagerGO : public Component, public ComponentSingleton<EventManagerGO> {
public:
    void VypnutEventSystem();
    void ZapnutEventSystem();

    // Both are false while only some of the three parts are on.
    bool JeEventSystemZapnuty() const;
    bool JeEventSystemVypnuty() const;

    /// Input is on, and no motion that blocked it is still playing. The switch alone cannot tell: any transition that
    /// ends may turn it on in the middle of another.
    bool AcceptsInput() const;

private:
    void Awake() override;
    void OnEnable() override;

    EventDispatcher* eventSystemScript = nullptr;
    InputModule* inputModule = nullptr;
    TouchGestures* touchModule = nullptr;
};

// The switch's two moves, short enough to pass as callbacks.
inline void SwitchInputOff() {
    EventManagerGO::Instance().VypnutEventSystem();
}

inline void SwitchInputOn() {
    EventManagerGO::Instance().ZapnutEventSystem();
}

} // namespace quorvex
