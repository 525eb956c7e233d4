/*
 * Makes the animations of scene objects: each kind names a value and a curve, and Animate turns
 * the pair into a tween of the engine's player. The curve gets the value as it stood when the
 * tween began to play, not when it was made, so a delayed tween starts from where earlier ones
 * left the object.
 */
#include "platform/engine/Tweens.h"

#include "platform/Unicode.h"
#include "platform/engine/Engine.h"

#include <algorithm>
#include <numbers>

namespace quorvex::tweens {
namespace {

// Fast at first, then slowing to a stop: half the time gives 0.75 of the way.
float OutQuad(float t) {
    return t * (2 - t);
}

float Mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

Vec2 Mix(Vec2 from, Vec2 to, float t) {
    return Lerp(from, to, t);
}

Colour Mix(Colour from, Colour to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

/// Tweens a value of `owner` as `at(start value, progress)` tells.
template <class Value, class Curve>
Tween& Animate(const SceneObject& owner, Value& value, Seconds duration, Curve at) {
    // The outer function runs in the first playing frame and copies the value into the step; the
    // inner one runs in each frame. The value itself stays a reference, so its owner has to
    // outlive the tween.
    return Engine::Current().tweens.Add(owner, duration, [&value, at]() -> Tween::Step {
        return [&value, at, from = value](float progress) { value = at(from, progress); };
    });
}

template <class Value>
Tween& EaseTo(const SceneObject& owner, Value& value, Value to, Seconds duration) {
    return Animate(owner, value, duration, [to](Value from, float t) { return Mix(from, to, OutQuad(t)); });
}

std::uint8_t AlphaByte(float alpha) {
    return Mix(std::uint8_t{0}, std::uint8_t{255}, alpha);
}

} // namespace

Tween& Move(SceneObject& object, Vec2 to, Seconds duration) {
    return EaseTo(object, object.position, to, duration);
}

Tween& MoveX(SceneObject& object, float to, Seconds duration) {
    return EaseTo(object, object.position.x, to, duration);
}

Tween& MoveY(SceneObject& object, float to, Seconds duration) {
    return EaseTo(object, object.position.y, to, duration);
}

Tween& Jump(SceneObject& object, float power, int jumps, Seconds duration) {
    return Animate(object, object.position.y, duration, [=](float ground, float t) {
        // Each hop is a parabola: with 2 jumps, a quarter of the time gives a hop of 0.5 and so
        // the full height. At the end the remainder is 0, which lands on the ground.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0F);
        return ground + power * 4 * hop * (1 - hop);
    });
}

Tween& Shake(SceneObject& object, Vec2 strength, int vibrato, Seconds duration) {
    // A whole number of half waves brings the last swing back to rest: 10 a second for 0.25 s is
    // 2.5, rounded to 3.
    const auto swings = static_cast<float>(std::round(vibrato * duration.count()));
    return Animate(object, object.position, duration, [=](Vec2 rest, float t) {
        return t < 1 ? rest + strength * std::sin(t * swings * std::numbers::pi_v<float>) : rest;
    });
}

Tween& Scale(SceneObject& object, float to, Seconds duration) {
    return EaseTo(object, object.scale, to, duration);
}

Tween& RotateBy(SceneObject& object, float degrees, Seconds duration) {
    return Animate(object, object.rotation, duration, [=](float from, float t) { return from + degrees * OutQuad(t); });
}

Tween& Tint(Image& image, Colour to, Seconds duration) {
    return EaseTo(image.Object(), image.colour, to, duration);
}

Tween& Fade(Image& image, float alpha, Seconds duration) {
    return EaseTo(image.Object(), image.colour.a, AlphaByte(alpha), duration);
}

Tween& Fade(Text& text, float alpha, Seconds duration) {
    return EaseTo(text.Object(), text.colour.a, AlphaByte(alpha), duration);
}

Tween& Type(Text& text, const std::string& to, Seconds duration) {
    return Animate(text.Object(), text.text, duration,
                   [target = unicode::Decode(to)](const std::string& from, float t) {
                       const std::u32string old = unicode::Decode(from);
                       // Counting by the longer text lets a short one wipe a long one: from abcdef
                       // to xy, 3 of 6 typed gives xydef, and the end leaves xy.
                       const auto length = static_cast<float>(std::max(old.size(), target.size()));
                       const auto typed = static_cast<std::size_t>(length * OutQuad(t));
                       // The start is capped because substr throws when it lies past the end of
                       // the old text.
                       return unicode::Encode(target.substr(0, typed) + old.substr(std::min(typed, old.size())));
                   });
}

void Kill(const SceneObject& object) {
    Engine::Current().tweens.KillIf([&object](const SceneObject* target) { return target == &object; });
}

} // namespace quorvex::tweens
