/*
 * Builds the tweens. A factory wraps a getter and setter, or a report callback, in a starter, and
 * Launch puts it into a ValueTimeline and registers that with the runner. The starter runs once
 * the delay is over, reads the start value at that moment and returns the writer, which turns each
 * eased share into a value. Motions with a shape of their own, such as Wobble, build their points
 * beforehand and interpolate between them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/App.h"
#include "engine/base/Random.h"
#include "engine/base/Saturate.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/Image.h"
#include "engine/scene/EffectSeeds.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TypedText.h"

namespace quorin::Tweens {
namespace {

// The runner shares ownership, so the tween runs on even if the caller drops the returned handle.
Tween Launch(Object& target, float seconds, ValueTimeline::Starter starter) {
    const auto timeline = std::make_shared<ValueTimeline>(target, seconds, std::move(starter));
    App::Get<TweenRunner>().Add(timeline);
    return Tween(timeline);
}

/// Lands exactly on both ends.
template <class T>
T Mix(const T& from, const T& to, float share) {
    // The sum alone can miss the end: in float, going from 100000000 to 1 gives a difference
    // rounded to -100000000, and so 0 instead of 1.
    return share == 1 ? to : from + (to - from) * share;
}

int64_t Mix(int64_t from, int64_t to, float share) {
    // Subtracting as floating point avoids integer overflow when the ends are far apart, and the
    // saturating cast catches a back ease that leaves the range. From 10 to 13, a share of 0.5
    // gives 11.5, which rounds to 12.
    const auto start = static_cast<long double>(from);
    return SaturatingCast<int64_t>(std::round(start + (static_cast<long double>(to) - start) * share));
}

template <class T, class Read, class Write>
Tween Towards(Object& target, T to, float seconds, Read read, Write write) {
    return Launch(target, seconds, [=](bool isRelative) {
        // Read once and kept in the writer, so later laps and restarts use the same start. With a
        // start of 5 and a target of 3, a relative tween ends at 8, any other at 3.
        const T from = read();
        const T end = isRelative ? from + to : to;
        return [=](float share) { write(Mix(from, end, share)); };
    });
}

/// A property of `target` by its own getter and setter. The getter's value is converted to `T`, the type that
/// the setter takes, so that a world position can be tweened in the plane alone.
template <class T, class Owner, class Got>
Tween TowardsProperty(Owner& target, T to, float seconds, Got (Owner::*get)() const, void (Owner::*set)(T)) {
    return Towards(
        target, to, seconds, [&target, get] { return T((target.*get)()); },
        [&target, set](T value) { (target.*set)(value); });
}

template <class T>
Tween Between(Object& target, T from, T to, float seconds, Callback<T> report) {
    // The start is the given value instead of one read from the target, so a relative tween adds
    // `to` to `from`.
    return Towards(target, to, seconds, [from] { return from; }, std::move(report));
}

Tween MoveAnchoredAxis(Node& node, int axis, float to, float seconds) {
    const auto write = [&node, axis](float value) {
        // The position is read afresh for each write and one axis replaced, so tweens of x and y
        // can run on the same node at once.
        Vec2 position = node.GetAnchoredPosition();
        position[axis] = value;
        node.SetAnchoredPosition(position);
    };
    return Towards(node, to, seconds, [&node, axis] { return node.GetAnchoredPosition()[axis]; }, write);
}

/// A value that visits evenly spaced offsets from where it starts, and comes back.
template <class Read, class Write>
Tween Wobble(Node& node, std::vector<Vec2> offsets, float seconds, Read read, Write write) {
    // The zero offsets at both ends make the motion leave from rest and return to it. Two swings
    // thus give four points and three legs.
    offsets.insert(offsets.begin(), Vec2(0));
    offsets.emplace_back(0);
    const auto starter = [=](bool) {
        return [=, rest = read()](float share) {
            // With three legs, a share of 0.5 gives place 1.5: leg 1, half way, which OutQuad
            // turns into 0.75. The clamp matters when the caller sets an ease that leaves 0..1.
            const float place = std::clamp(share, 0.f, 1.f) * static_cast<float>(offsets.size() - 1);
            // At share 1 the place equals the last index. The limit keeps `leg + 1` within the
            // vector, and `along` becomes 1, which lands on the closing zero.
            const size_t leg = std::min(SaturatingCast<size_t>(place), offsets.size() - 2);
            const float along = ApplyEase(Ease::OutQuad, place - static_cast<float>(leg));
            write(rest + Mix(offsets[leg], offsets[leg + 1], along));
        };
    };
    // Each leg has its own ease already; the default OutQuad on top would distort the spacing of
    // the swings.
    return Launch(node, seconds, starter).SetEase(Ease::Linear);
}

/// The strengths of a wobble's swings, falling from 1.
std::vector<float> FadingSwings(float seconds, int vibrato) {
    // Half a second at a vibrato of 8 gives 4 swings, with strengths 1, 0.75, 0.5 and 0.25. Even
    // the shortest wobble gets one.
    const int count = std::max(1, SaturatingCast<int>(seconds * static_cast<float>(vibrato)));
    std::vector<float> swings;
    for (int left = count; left > 0; --left)
        swings.push_back(static_cast<float>(left) / static_cast<float>(count));
    return swings;
}

// Goes by distance, so the speed does not depend on how the points are spaced. Along (0,0), (3,0),
// (3,4) the length is 7; a share of 0.5 is 3.5, which uses up the first leg and ends at (3,0.5). A
// share of 1 or more gives the last point. There must be at least one point.
Vec2 PointAlong(const std::vector<Vec2>& points, float share) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += glm::distance(points[i - 1], points[i]);
    float left = length * share;
    for (size_t i = 1; i < points.size() && share < 1; ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        // Repeated points make a leg of length zero, which must not become a divisor.
        if (left < leg && leg > 0)
            return Mix(points[i - 1], points[i], left / leg);
        left -= leg;
    }
    return points.back();
}

} // namespace

Tween Float(Object& target, float from, float to, float seconds, Callback<float> report) {
    return Between(target, from, to, seconds, std::move(report));
}

Tween Integer(Object& target, int64_t from, int64_t to, float seconds, Callback<int64_t> report) {
    return Between(target, from, to, seconds, std::move(report));
}

Tween Vector(Object& target, Vec3 from, Vec3 to, float seconds, Callback<Vec3> report) {
    return Between(target, from, to, seconds, std::move(report));
}

Tween Colour(Object& target, Color from, Color to, float seconds, Callback<Color> report) {
    return Between(target, from, to, seconds, std::move(report));
}

Tween Delay(Object& target, float seconds) {
    // Without a starter nothing is written; the tween just takes time and runs its callbacks.
    return Launch(target, seconds, nullptr);
}

Sequence NewSequence(Object& target) {
    // Members have to be added before the runner's next update: an empty sequence without a delay
    // has a total of zero, so it would complete there and be dropped.
    const auto timeline = std::make_shared<SequenceTimeline>(target);
    App::Get<TweenRunner>().Add(timeline);
    return Sequence(timeline);
}

Tween Move(Node& node, Vec3 worldPosition, float seconds) {
    return TowardsProperty(node, worldPosition, seconds, &Node::GetPosition, &Node::SetPosition);
}

Tween Move(Node& node, Vec2 worldPosition, float seconds) {
    return TowardsProperty(node, worldPosition, seconds, &Node::GetPosition, &Node::SetPosition);
}

Tween MoveLocal(Node& node, Vec2 localPosition, float seconds) {
    return TowardsProperty(node, localPosition, seconds, &Node::GetLocalPosition, &Node::SetLocalPosition);
}

Tween MoveAnchored(Node& node, Vec2 anchoredPosition, float seconds) {
    return TowardsProperty(node, anchoredPosition, seconds, &Node::GetAnchoredPosition,
                           &Node::SetAnchoredPosition);
}

Tween MoveAnchoredX(Node& node, float x, float seconds) {
    return MoveAnchoredAxis(node, 0, x, seconds);
}

Tween MoveAnchoredY(Node& node, float y, float seconds) {
    return MoveAnchoredAxis(node, 1, y, seconds);
}

Tween FollowLocalPath(Node& node, std::vector<Vec2> localPoints, float seconds) {
    return Launch(node, seconds, [&node, localPoints = std::move(localPoints)](bool isRelative) {
        // The path begins wherever the node is when the delay ends, which also means that
        // PointAlong never gets an empty list.
        std::vector<Vec2> points{Vec2(node.GetLocalPosition())};
        // Relative points are offsets from the start, not from one another: from (1,1), the points
        // (2,0) and (2,2) become (3,1) and (3,3).
        for (const Vec2 point : localPoints)
            points.push_back(isRelative ? points.front() + point : point);
        return [&node, points](float share) { node.SetLocalPosition(PointAlong(points, share)); };
    });
}

Tween Scale(Node& node, Vec2 localScale, float seconds) {
    return TowardsProperty(node, localScale, seconds, &Node::GetScale, &Node::SetScale);
}

Tween Scale(Node& node, float localScale, float seconds) {
    return Scale(node, Vec2(localScale), seconds);
}

Tween Rotate(Node& node, float localDegrees, float seconds) {
    return TowardsProperty(node, localDegrees, seconds, &Node::GetRotation, &Node::SetRotation);
}

Tween Resize(Node& node, Vec2 size, float seconds) {
    return TowardsProperty(node, size, seconds, &Node::GetSize, &Node::SetSize);
}

Tween PunchScale(Node& node, Vec2 amount, float seconds, int vibrato, float elasticity) {
    std::vector<Vec2> offsets;
    // The number of offsets so far tells the direction. An amount of 0.4 with two swings and an
    // elasticity of 0.5 gives 0.4 and then 0.4 * 0.5 * -0.5 = -0.1. An elasticity of 0 makes every
    // second swing stop at rest.
    for (const float swing : FadingSwings(seconds, vibrato))
        offsets.push_back(amount * swing * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    return Wobble(
        node, std::move(offsets), seconds, [&node] { return node.GetScale(); },
        [&node](Vec2 to) { node.SetScale(to); });
}

Tween Shake(Node& node, float strength, float seconds, int vibrato) {
    constexpr float kHalfTurn = std::numbers::pi_v<float>;
    // A generator of its own, so that a visual effect does not shift the draws of the game's rules.
    Random random(EffectSeeds::For(node));
    float angle = random.Range(-kHalfTurn, kHalfTurn);
    // The directions are drawn here, not in the starter, so each loop or restart repeats the same
    // shake.
    std::vector<Vec2> offsets;
    for (const float swing : FadingSwings(seconds, vibrato)) {
        offsets.push_back(Vec2(std::cos(angle), std::sin(angle)) * strength * swing);
        // Turns by 90 to 270 degrees, so a swing never heads to the same side as the one before
        // it.
        angle += kHalfTurn * random.Range(0.5f, 1.5f);
    }
    return Wobble(
        node, std::move(offsets), seconds, [&node] { return Vec2(node.GetLocalPosition()); },
        [&node](Vec2 to) { node.SetLocalPosition(to); });
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TowardsProperty(group, alpha, seconds, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha);
}

Tween Fade(Drawable& drawable, float alpha, float seconds) {
    return TowardsProperty(drawable, alpha, seconds, &Drawable::GetAlpha, &Drawable::SetAlpha);
}

Tween Tint(Drawable& drawable, Color color, float seconds) {
    return TowardsProperty(drawable, color, seconds, &Drawable::GetColor, &Drawable::SetColor);
}

Tween Fill(Image& image, float fill, float seconds) {
    return TowardsProperty(image, fill, seconds, &Image::GetFill, &Image::SetFill);
}

Tween Type(Text& label, std::string content, float seconds) {
    const auto starter = [&label, content = std::move(content)](bool) {
        // If the label already shows the beginning of the content, typing goes on from there;
        // otherwise it starts over from nothing.
        const int64_t first =
            content.starts_with(label.GetText()) ? CountTypedCharacters(label.GetText()) : 0;
        const int64_t last = CountTypedCharacters(content);
        // The starter is discarded after its single run, so the writer needs its own copy of the
        // content.
        return [&label, content, first, last](float share) {
            label.SetText(TypedPrefix(content, SaturatingCast<int>(Mix(first, last, share))));
        };
    };
    // An even pace; the default ease would type fast at first and slow down towards the end.
    return Launch(label, seconds, starter).SetEase(Ease::Linear);
}

void KillAll(const Object& target) {
    for (const Tween& tween : App::Get<TweenRunner>().FindActive(target))
        tween.Kill();
}

void CompleteAll(const Object& target) {
    // The list is a snapshot of handles, so completion callbacks may start or kill tweens during
    // the loop. New ones are not completed, and Complete ignores those that have ended meanwhile.
    for (const Tween& tween : App::Get<TweenRunner>().FindActive(target))
        tween.Complete();
}

// Paused tweens count. A tween inside a sequence does not; the sequence itself counts, for the
// target it was made with.
bool IsTweening(const Object& target) {
    return !App::Get<TweenRunner>().FindActive(target).empty();
}

} // namespace quorin::Tweens
