#include "playtest/ArcadePilots.h"

#include "engine/scene/Node.h"
#include "playtest/Sight.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace quorin {

namespace {

constexpr double kPilotFrameSeconds = 1.0 / 60;
/// Half the courier's width, in the crate's units, from his middle to his shoulder.
constexpr float kHalfCourier = 40;
/// A tap in the air is lost: he must stand, on the floor or a crate, for a few frames first.
constexpr int kStandingFrames = 3;
/// Every gap is 200 canvas pixels high, whatever the screen.
constexpr float kGapPixels = 200;
/// Frames that the pillars stand still, after the intro, before a player takes it that the flyer waits for
/// him.
constexpr int kHoverFrames = 12;
/// How near a crate that stands still must be for a player to take it that it waits for his jump.
constexpr float kWaitingCrateReach = 120;

Ref<Node> FindPilotPiece(std::string_view name) {
    const std::vector<Ref<Node>> shown = Sight::FindShown(name);
    return shown.empty() ? Ref<Node>() : shown.front();
}

struct FlyingGap {
    float right = 0;
    float bottom = 0;
    float top = 0;
};

/// The gaps of the pairs drawn ahead of the flyer's tail, nearest first.
std::vector<FlyingGap> FlyingGapsAhead(float tail) {
    std::vector<FlyingGap> gaps;
    const Ref<Node> pillars = FindPilotPiece("Map/Pillars");
    if (!pillars)
        return gaps;
    for (const Ref<Node>& pair : pillars->GetChildren()) {
        const Ref<Node> bottom = pair->FindDescendant("Bottom/Cap");
        const Ref<Node> top = pair->FindDescendant("Top/Cap");
        const Ref<Node> body = pair->FindDescendant("Bottom/Body");
        if (!bottom || !top || !body)
            continue;
        const FlyingGap gap{body->GetWorldRect().max.x, bottom->GetWorldRect().max.y,
                            top->GetWorldRect().min.y};
        if (gap.right > tail)
            gaps.push_back(gap);
    }
    std::ranges::sort(gaps, {}, &FlyingGap::right);
    return gaps;
}

} // namespace

FlyingPilot::Look FlyingPilot::Watch(double seconds) {
    m_SinceTap += seconds;
    const Ref<Node> flyer = FindPilotPiece("FlyingGame_Player/Body");
    if (!flyer)
        return {};
    const Rect body = flyer->GetWorldRect();
    const std::vector<FlyingGap> gaps = FlyingGapsAhead(body.min.x);
    if (gaps.empty())
        return {.seen = true, .noneLeft = m_LastRight >= 0};
    const FlyingGap& gap = gaps.front();
    // Pillars that stand still after the intro: the flyer hovers, waiting for the first tap.
    const bool intro = static_cast<bool>(FindPilotPiece("MiniGameCommonStartIntro"));
    m_StillFrames = !intro && m_LastPillarX && *m_LastPillarX == gap.right ? m_StillFrames + 1 : 0;
    m_LastPillarX = gap.right;
    if (m_StillFrames >= kHoverFrames && m_SinceTap >= kTapGap) {
        m_SinceTap = 0;
        m_StillFrames = 0;
        return {.seen = true, .tap = true};
    }
    if (m_LastRight >= 0 && gap.right > m_LastRight + 1)
        ++m_Passed;
    m_LastRight = gap.right;
    // Tap a little below the middle: the kick carries the flyer up about a quarter of the gap. Inside a
    // pair, a player already leans toward the next gap as far as this one allows.
    const float unit = (gap.top - gap.bottom) / kGapPixels;
    const auto lowLine = [](const FlyingGap& at) { return at.bottom + (at.top - at.bottom) * 0.38f; };
    float low = lowLine(gap);
    const bool inside = body.max.x >= gap.right - 100 * unit;
    if (inside && gaps.size() > 1)
        low = std::clamp(lowLine(gaps[1]), gap.bottom + 50 * unit, gap.top - 100 * unit);
    const bool tap = body.Center().y < low && m_SinceTap >= kTapGap;
    if (tap)
        m_SinceTap = 0;
    return {.seen = true, .tap = tap};
}

bool HopPilot::Watch() {
    const Ref<Node> boxes = FindPilotPiece("Map/Boxes");
    const Ref<Node> courier = FindPilotPiece("Map/Players/JumpingGamePlayer");
    if (!boxes || !courier || boxes->GetChildren().empty() || FindPilotPiece("MiniGameCommonStartIntro"))
        return false;
    const float feet = courier->GetAnchoredPosition().y;
    m_Standing = m_LastFeet && *m_LastFeet == feet ? m_Standing + 1 : 0;
    m_LastFeet = feet;
    if (m_Standing < kStandingFrames)
        return false;
    // The crate on its way is always the newest.
    const Ref<Node> offset = boxes->GetChildren().back()->Find("Offset");
    if (!offset)
        return false;
    if (offset != m_Watched) {
        m_Watched = offset;
        m_LastX.reset();
    }
    const float left = offset->ToWorld({0, 0}).x;
    const float right = offset->ToWorld({offset->GetSize().x, 0}).x;
    const float unit = (right - left) / offset->GetSize().x;
    const bool seenBefore = m_LastX.has_value();
    const float moved = m_LastX ? left - *m_LastX : 0;
    m_LastX = left;
    const float middle = courier->ToWorld({0, 0}).x;
    if (std::abs(moved) < 0.01f) {
        // A crate that stands still beside him waits for his jump.
        const float beside =
            std::max((middle - kHalfCourier * unit) - right, left - (middle + kHalfCourier * unit));
        if (!seenBefore || beside < 0 || beside > kWaitingCrateReach * unit)
            return false;
        m_Standing = 0;
        m_LastFeet.reset();
        return true;
    }
    const float gap =
        moved > 0 ? (middle - kHalfCourier * unit) - right : left - (middle + kHalfCourier * unit);
    if (gap / std::abs(moved) * kPilotFrameSeconds > m_Lead)
        return false;
    // Once a crate: the next look starts afresh on the next one.
    m_Standing = 0;
    m_LastFeet.reset();
    return true;
}

} // namespace quorin
