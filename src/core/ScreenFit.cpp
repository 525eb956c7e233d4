/*
 * Lays out UI from measured sizes: safe-area corners become panel anchors as fractions of the
 * screen, and an image is scaled to the largest size that fits its rectangle.
 */
#include "core/ScreenFit.h"

#include "platform/Errors.h"
#include "platform/Platform.h"

namespace quorvex {

void SafeAreaFitter::Awake() {
    safeArea = {{}, Device().graphics.ScreenSize()};
}

void SafeAreaFitter::ApplySafeArea() {
    const Vec2 screen = Device().graphics.ScreenSize();
    Object().anchorMin = {safeArea.min.x / screen.x, safeArea.min.y / screen.y};
    Object().anchorMax = {safeArea.Max().x / screen.x, safeArea.Max().y / screen.y};
}

bool SafeAreaManager::JeCustomSafeAreaRovnakaAkoScreenArea() const {
    bool reachesTheTop = false;
    Attempt([&] { reachesTheTop = Device().window.SafeArea().Max().y == Device().graphics.ScreenSize().y; });
    return reachesTheTop;
}

void FitImageToRect::FitImage() {
    const Vec2 sprite = Device().graphics.NaturalSize(imgToFit.picture);
    const Vec2 room = rectToFitInto.LocalRect().size;
    // The tighter side decides. A 200x100 sprite has ratio 0.5: a 300x300 room gives 300x150,
    // while a 300x100 room is too low for that and gives 200x100.
    const float ratio = sprite.y / sprite.x;
    imgToFit.Object().sizeDelta =
        room.y >= ratio * room.x ? Vec2{room.x, ratio * room.x} : Vec2{room.y / ratio, room.y};
}

} // namespace quorvex
