#pragma once

#include "platform/engine/Text.h"
#include "platform/engine/Tween.h"

/// The kinds of tween. Each eases out quadratically unless it says otherwise.
namespace quorvex::tweens {

// The anchored position.
Tween& Move(SceneObject& object, Vec2 to, Seconds duration);
Tween& MoveX(SceneObject& object, float to, Seconds duration);
Tween& MoveY(SceneObject& object, float to, Seconds duration);
/// Hops `power` high, `jumps` times at an even pace, and lands where it stood.
Tween& Jump(SceneObject& object, float power, int jumps, Seconds duration);
/// Swings to either side by `strength`, `vibrato` times a second, and ends where it stood.
Tween& Shake(SceneObject& object, Vec2 strength, int vibrato, Seconds duration);

Tween& Scale(SceneObject& object, float to, Seconds duration);
Tween& RotateBy(SceneObject& object, float degrees, Seconds duration);

// Colour. An alpha runs from 0 to 1.
Tween& Tint(Image& image, Colour to, Seconds duration);
Tween& Fade(Image& image, float alpha, Seconds duration);
Tween& Fade(Text& text, float alpha, Seconds duration);

/// Types a text over the current one, character by character.
Tween& Type(Text& text, const std::string& to, Seconds duration);

/// Ends every tween of an object where it stands.
void Kill(const SceneObject& object);

} // namespace quorvex::tweens
