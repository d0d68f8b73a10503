/*
 * Keeps one list for the whole app of the points that agents are heading for, with one entry to an
 * agent. Regist adds an agent or moves its point, Unregist drops it, and GetPosition shifts a
 * wished point away from the listed ones.
 */
#include "characters/movement/NavAvoidHelper.h"

#include <algorithm>

#include "characters/movement/INavCharacterBridge.h"
#include "engine/base/App.h"

namespace quorin {
namespace {

struct NavDestinations {
    struct Entry {
        Ref<INavCharacterBridge> agent;
        Vec2 point;
    };

    std::vector<Entry> entries;
};

} // namespace

void NavAvoidHelper::Regist(INavCharacterBridge& nav, Vec2 position) {
    auto& entries = App::Get<NavDestinations>().entries;
    const auto known = std::ranges::find_if(entries, [&](const auto& entry) { return entry.agent == &nav; });
    if (known != entries.end())
        known->point = position;
    else
        entries.push_back({Ref<INavCharacterBridge>::Cast(&nav), position});
}

void NavAvoidHelper::Unregist(const INavCharacterBridge& nav) {
    std::erase_if(App::Get<NavDestinations>().entries,
                  [&](const auto& entry) { return entry.agent == &nav; });
}

Vec2 NavAvoidHelper::GetPosition(Vec2 origin, float flick) {
    constexpr float kSameSpot = 0.00001f;
    auto& entries = App::Get<NavDestinations>().entries;
    // Agents that are gone or disabled are dropped here first, so they push nobody. GetAllPos does
    // no such clearing.
    std::erase_if(entries, [](const auto& entry) { return !entry.agent || !entry.agent->IsEnable(); });
    // Each push moves `origin` itself, so later entries are measured from the shifted point. With
    // `flick` 2, an origin of (0, 0) and an entry at (1, 0) give (-2, 0).
    for (const auto& [agent, point] : entries)
        if (const float distance = glm::distance(origin, point); distance < flick && distance > kSameSpot)
            origin += (origin - point) / distance * flick;
    return origin;
}

std::vector<Vec2> NavAvoidHelper::GetAllPos() {
    std::vector<Vec2> points;
    for (const auto& [agent, point] : App::Get<NavDestinations>().entries)
        points.push_back(point);
    return points;
}

} // namespace quorin
