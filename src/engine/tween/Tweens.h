#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/tween/Tween.h"

namespace quorin {

class CanvasGroup;
class Drawable;
class Image;
class Node;
class Object;
class Text;

/// Everything that can be tweened. The first argument is the target: the tween dies with it, and `KillAll`
/// and `CompleteAll` find the tween by it.
namespace Tweens {

// Plain values, reported at every step.
Tween Float(Object& target, float from, float to, float seconds, Callback<float> report);
Tween Integer(Object& target, int64_t from, int64_t to, float seconds, Callback<int64_t> report);
Tween Vector(Object& target, Vec3 from, Vec3 to, float seconds, Callback<Vec3> report);
Tween Colour(Object& target, Color from, Color to, float seconds, Callback<Color> report);
/// Changes nothing: a wait to hang `OnComplete` on. With no seconds it completes in the next tween phase.
Tween Delay(Object& target, float seconds = 0);

Sequence NewSequence(Object& target);

// Placement.
Tween Move(Node& node, Vec3 worldPosition, float seconds);
/// The two-number forms leave the depth alone.
Tween Move(Node& node, Vec2 worldPosition, float seconds);
Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds);
Tween MoveAnchoredX(Node& node, float x, float seconds);
Tween MoveAnchoredY(Node& node, float y, float seconds);
/// From where the node is through the points, in straight lines and at an even pace.
Tween FollowLocalPath(Node& node, std::vector<Vec2> localPoints, float seconds);
Tween Scale(Node& node, Vec2 localScale, float seconds);
Tween Scale(Node& node, float localScale, float seconds);
/// Counter-clockwise, and not by the shortest way: 720 turns twice.
Tween Rotate(Node& node, float localDegrees, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);

/// Swells by `amount` and swings back to rest, `vibrato` times a second. `elasticity` (0..1) is how far it
/// swings to the other side.
Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts the local position by up to `strength`, `vibrato` times a second and ever less, and ends where it
/// began.
Tween Shake(Node& node, float strength, float seconds, int vibrato = 10);

// Looks.
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Drawable& drawable, float alpha, float seconds);
Tween Tint(Drawable& drawable, Color color, float seconds);
Tween Fill(Image& image, float fill, float seconds);
/// Types `content` out, linearly and with its tags whole. What the label already shows of it stays.
Tween Type(Text& label, std::string content, float seconds);

/// These reach the tweens and sequences made for `target`, but not into other sequences.
void KillAll(const Object& target);
void CompleteAll(const Object& target);
bool IsTweening(const Object& target);

} // namespace Tweens
} // namespace quorin
