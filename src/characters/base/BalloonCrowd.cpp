#include "characters/base/BalloonCrowd.h"

#include "characters/base/BubblesNode.h"
#include "characters/base/SpeechBalloon.h"
#include "engine/draw/Camera.h"

#include <algorithm>
#include <cmath>

namespace quorin {

namespace {

/// Rounding in the lift must not make a balloon that sits just above another count as touching it.
constexpr float kSlack = 1e-4f;
/// World units kept free between balloons; it also takes up their pulse.
constexpr float kGap = 0.06f;

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

bool RowsMeet(const Rect& a, const Rect& b, float gap) {
    return a.min.y - gap + kSlack < b.max.y && b.min.y < a.max.y + gap - kSlack;
}

/// The slide nearest zero within [lo, hi] that keeps `panel` clear of every area in its rows.
bool FindSlide(const Rect& panel, float lo, float hi, std::span<const Rect> taken, float gap, float& slide) {
    std::vector<float> tries{std::clamp(0.f, lo, hi)};
    for (const Rect& other : taken)
        if (RowsMeet(panel, other, gap)) {
            tries.push_back(other.min.x - gap - panel.max.x);
            tries.push_back(other.max.x + gap - panel.min.x);
        }
    std::ranges::sort(tries, {}, [](float x) { return std::abs(x); });
    for (const float x : tries) {
        if (x < lo - kSlack || x > hi + kSlack)
            continue;
        const Rect moved = Moved(panel, {x, 0});
        const bool clear = std::ranges::none_of(taken, [&](const Rect& other) {
            return RowsMeet(moved, other, gap) && moved.min.x - gap + kSlack < other.max.x &&
                   other.min.x < moved.max.x + gap - kSlack;
        });
        if (clear) {
            slide = x;
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<BalloonPlace> PlaceBalloons(const Rect& screen, std::span<const Rect> keepClear,
                                        std::span<const BalloonWish> balloons, float gap) {
    std::vector<Rect> taken(keepClear.begin(), keepClear.end());
    std::vector<BalloonPlace> places;
    places.reserve(balloons.size());
    for (const BalloonWish& balloon : balloons) {
        // Lifted just enough to clear the top of one thing in its way, or not at all.
        std::vector<float> lifts{0};
        for (const Rect& other : taken)
            if (const float lift = other.max.y + gap - balloon.panel.min.y; lift > 0)
                lifts.push_back(lift);
        std::ranges::sort(lifts);
        BalloonPlace place{.shown = false};
        for (const float lift : lifts) {
            const Rect panel = Moved(balloon.panel, {0, lift});
            if (lift > 0 && panel.max.y > screen.max.y)
                break;
            float lo = std::max(-balloon.reachLeft, screen.min.x - panel.min.x);
            float hi = std::min(balloon.reachRight, screen.max.x - panel.max.x);
            if (lo > hi) // Its speaker is partly off the screen: it leans as far in as its tail allows.
                lo = hi = std::clamp(
                    std::max(screen.min.x - panel.min.x, std::min(0.f, screen.max.x - panel.max.x)),
                    -balloon.reachLeft, balloon.reachRight);
            if (float slide = 0; FindSlide(panel, lo, hi, taken, gap, slide)) {
                place = {.offset = {slide, lift}, .shown = true};
                taken.push_back(Moved(balloon.panel, place.offset));
                break;
            }
        }
        places.push_back(place);
    }
    return places;
}

void BalloonCrowd::Join(SpeechBalloon& balloon) {
    Leave(balloon);
    m_Balloons.push_back(&balloon);
}

void BalloonCrowd::Leave(SpeechBalloon& balloon) {
    std::erase(m_Balloons, &balloon);
}

void BalloonCrowd::Join(const BubblesNode& bubbles) {
    Leave(bubbles);
    m_TapTargets.push_back(&bubbles);
}

void BalloonCrowd::Leave(const BubblesNode& bubbles) {
    std::erase(m_TapTargets, &bubbles);
}

void BalloonCrowd::LayOut(std::int64_t frame) {
    if (frame == m_LaidOutFrame)
        return;
    m_LaidOutFrame = frame;
    std::vector<Rect> keepClear;
    for (const BubblesNode* bubbles : m_TapTargets)
        if (const std::optional<Rect> area = bubbles->PictureArea())
            keepClear.push_back(*area);
    std::vector<BalloonWish> wishes;
    wishes.reserve(m_Balloons.size());
    for (const SpeechBalloon* balloon : m_Balloons)
        wishes.push_back(balloon->OwnPlace());
    const std::vector<BalloonPlace> places = PlaceBalloons(Camera::VisibleArea(), keepClear, wishes, kGap);
    for (std::size_t i = 0; i < places.size(); ++i)
        m_Balloons[i]->Stand(places[i]);
}

} // namespace quorin
