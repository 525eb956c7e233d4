/*
 * Turns finger movement in pixels into movement of the camera or of an interface element. In the
 * first class, gestures move the object at once, while LateUpdate measures the resulting speed
 * during a drag and spends it as a glide afterwards. The second class has no such state: it
 * filters the fingers of each gesture and applies their shift directly. Both move the camera
 * through the same helper, which clamps it to the block's limits.
 */
#include "gameplay/board/CustomTouchTranslate.h"

#include "core/SceneManager.h"
#include "core/SettingsManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"

#include <algorithm>

namespace quorvex {

namespace {

/// A glide stops below this many world units a second.
constexpr float slowestGlide = 1;
/// How quickly, per second, the glide's speed follows the fingers'.
constexpr float responsiveness = 10;

void PlaceAt(SceneObject& object, float x) {
    object.position = {SceneManager::Instance().ClampToLimits(x), 0};
}

/// Inverted, which is the default, the camera moves against the finger and so the board follows it.
void DragAlongBoard(SceneObject& object, const Camera& camera, Vec2 screenDelta) {
    // At 100 pixels per unit, a drag of 50 pixels to the right is 0.5 units, and inverted
    // scrolling moves the camera 0.5 to the left.
    const float shift = screenDelta.x / camera.PixelsPerUnit();
    PlaceAt(object, object.position.x + (SettingsManager::Instance().InvertedScrolling() ? -shift : shift));
}

} // namespace

void CustomTouchTranslate::Translate(Vec2 screenDelta) {
    if (Camera::skript)
        DragAlongBoard(Object(), *Camera::skript, screenDelta);
}

void CustomTouchTranslate::OnEnable() {
    TouchGestures& touch = TouchGestures::Instance();
    Listen(touch.fingerDown, [this](const auto& /*finger*/) {
        dragging = true;
        // A touch stops a running glide. The previous position is reset too, so that the first
        // speed measured belongs to this drag alone.
        velocity = 0;
        prevPosition = Object().position.x;
    });
    Listen(touch.fingerUp, [this](const auto& /*finger*/) { dragging = false; });
    Listen(touch.gesture, [this](auto fingers) { OnGesture(fingers); });
}

std::optional<Seconds> CustomTouchTranslate::NextWorkIn() const {
    // Frames are requested only during a drag or a glide; at rest there is nothing to do.
    return dragging || velocity != 0 ? std::optional(nextFrame) : std::nullopt;
}

void CustomTouchTranslate::LateUpdate() {
    const auto deltaTime = static_cast<float>(Engine::Current().DeltaTime().count());
    const float x = Object().position.x;
    if (!dragging) {
        // Raising the rate to the elapsed time makes the slowdown independent of the frame rate.
        // At a rate of 0.2, a speed of 10 falls to 2 after one second, whether in 30 steps or 60.
        velocity *= std::pow(decelerationRate, deltaTime);
        // The decay alone approaches zero without reaching it, so this cut-off is what ends the
        // glide and the requests for frames.
        if (!inertia || std::abs(velocity) < slowestGlide)
            velocity = 0;
        PlaceAt(Object(), x + velocity * deltaTime);
    } else if (inertia && deltaTime > 0) {
        // Smoothing keeps one jerky frame from setting the glide's speed. A frame of 0.02 s moves
        // the speed 20% of the way to the measured one; from 0.1 s on, the cap takes it over whole
        // and prevents overshooting.
        velocity = std::lerp(velocity, (x - prevPosition) / deltaTime, std::min(deltaTime * responsiveness, 1.0F));
    }
    prevPosition = Object().position.x;
}

void CustomTouchTranslate::OnGesture(std::span<const TouchGestures::Touch> fingers) {
    const Vec2 delta = TouchGestures::ScreenDelta(fingers);
    if (dragging && delta != Vec2{} && !SceneManager::Instance().AreAnyWindowsActive())
        Translate(delta);
}

void CustomTouchTranslateCamera::Translate(Vec2 screenDelta) {
    if (Camera::skript)
        DragAlongBoard(Object(), *Camera::skript, screenDelta);
    else
        Log("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
}

void CustomTouchTranslateCamera::TranslateUI(Vec2 screenDelta) {
    Object().SetWorldPosition(Object().WorldPosition() + screenDelta);
}

void CustomTouchTranslateCamera::Start() {
    if (!RequiredSelectable)
        RequiredSelectable = Object().Get<Widget>();
}

void CustomTouchTranslateCamera::OnEnable() {
    Listen(TouchGestures::Instance().gesture, [this](auto fingers) { OnGesture(fingers); });
}

void CustomTouchTranslateCamera::OnGesture(std::span<const TouchGestures::Touch> fingers) {
    std::vector<TouchGestures::Touch> chosen;
    std::ranges::copy_if(fingers, std::back_inserter(chosen), [this](const TouchGestures::Touch& finger) {
        return !(IgnoreStartedOverGui && finger.startedOverGui) &&
               !(IgnoreIsOverGui && TouchGestures::IsOverGui(finger.position)) &&
               (!RequiredSelectable || finger.startedOn == RequiredSelectable);
    });
    const Vec2 delta = TouchGestures::ScreenDelta(chosen);
    // The count is compared after filtering: with 2 required, three fingers still pass if one of
    // them was rejected.
    if (delta == Vec2{} || (RequiredFingerCount != 0 && chosen.size() != RequiredFingerCount))
        return;

    // The camera's object is a mere point; an element of the interface has a size.
    if (Object().LocalRect().size == Vec2{})
        Translate(delta);
    else
        TranslateUI(delta);
}

} // namespace quorvex
