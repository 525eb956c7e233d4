/*
 * Finds the three input parts on waking, switches them together, and passes the back key to the
 * hub while all three are on. Awake has to run before the other methods, which use its pointers
 * unchecked.
 */
#include "core/EventManagerGO.h"

#include "core/EventManager.h"
#include "platform/engine/Engine.h"

namespace quorvex {

void EventManagerGO::Awake() {
    const SceneObject& eventSystem = *Object().Children().at(0);
    eventSystemScript = eventSystem.Get<EventDispatcher>();
    inputModule = eventSystem.Get<InputModule>();
    touchModule = eventSystem.GetInChildren<TouchGestures>().at(0);
}

void EventManagerGO::OnEnable() {
    Listen(inputModule->backKey, [this] {
        // The key is dropped while the switch is off or only partly on. Held input is not checked
        // here, unlike in AcceptsInput.
        if (JeEventSystemZapnuty())
            Hub().BackButtonPressed();
    });
}

void EventManagerGO::VypnutEventSystem() {
    eventSystemScript->SetEnabled(false);
    inputModule->SetEnabled(false);
    touchModule->SetEnabled(false);
}

void EventManagerGO::ZapnutEventSystem() {
    eventSystemScript->SetEnabled(true);
    touchModule->SetEnabled(true);
    inputModule->SetEnabled(true);
    // Comes last, so the dispatcher updates its modules when both are already enabled.
    eventSystemScript->UpdateModules();
}

bool EventManagerGO::JeEventSystemZapnuty() const {
    return eventSystemScript->Enabled() && inputModule->Enabled() && touchModule->Enabled();
}

bool EventManagerGO::JeEventSystemVypnuty() const {
    return !eventSystemScript->Enabled() && !inputModule->Enabled() && !touchModule->Enabled();
}

bool EventManagerGO::AcceptsInput() const {
    return JeEventSystemZapnuty() && !Engine::Current().IsInputHeld();
}

} // namespace quorvex
