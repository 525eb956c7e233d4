/*
 * Applies the window settings when the component starts, then turns the pause callback into one of
 * two hub events.
 */
#include "core/AppManagerGO.h"

#include "core/EventManager.h"
#include "platform/Platform.h"

namespace quorvex {

void AppManagerGO::Start() {
    Device().window.Apply({.neverSleep = true, .fullScreen = true, .targetFrameRate = 500});
}

void AppManagerGO::OnApplicationPause(bool paused) {
    if (paused)
        Hub().AppPaused();
    else
        Hub().AppUnpaused();
}

} // namespace quorvex
