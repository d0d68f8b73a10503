/*
 * Dots that poll instead of registering with the manager. Each starts a repeating timer and then
 * checks once itself, so that it need not wait for the first period. `RedPointCheck` asks the
 * manager and may write a flag, which `RedPointTempMenuCheck` reads; the second can therefore
 * trail the first by up to one period of its own.
 */
#include "core/redpoint/badges/RedPointCheck.h"

#include "core/base/PlayerFlags.h"
#include "core/math/RandomPicks.h"
#include "core/redpoint/RedPointManager.h"
#include "core/timers/TimerManager.h"
#include "engine/scene/Register.h"

#include <algorithm>

namespace quorin {
namespace {

// Each dot draws its own period, so that they do not all look in the same frame.
constexpr float kShortestPollSeconds = 1.5f;
constexpr float kLongestPollSeconds = 2.5f;

// A flag that was never written, or a missing `PlayerFlags`, counts as not set.
bool IsFlagSet(const std::string& name) {
    auto* flags = App::Find<PlayerFlags>();
    return flags && flags->Get(name, "0") == "1";
}

} // namespace

REGISTER_COMPONENT(PollingRedPoint)
REGISTER_COMPONENT(RedPointCheck)
REGISTER_COMPONENT(RedPointTempMenuCheck)

void PollingRedPoint::OnStart() {
    // The instance id keeps the timer names of several dots apart.
    TimerManager::Instance().AddTimerRepeat(Format("RedPointCheck{0}", GetInstanceId()),
                                            RandomRange(kShortestPollSeconds, kLongestPollSeconds),
                                            {this, &PollingRedPoint::CheckRedPoint});
    CheckRedPoint();
}

bool RedPointCheck::Poll() {
    const bool isLit = std::ranges::any_of(m_Groups, [](RedPointGroup group) {
        return RedPointManager::Instance().IsHaveRedPointByGroup(group);
    });
    auto* flags = App::Find<PlayerFlags>();
    // Writes only on a change, not at every poll.
    if (flags && !m_SaveName.empty() && IsFlagSet(m_SaveName) != isLit)
        flags->Set(m_SaveName, isLit ? "1" : "0");
    return isLit;
}

bool RedPointTempMenuCheck::Poll() {
    return std::ranges::any_of(m_Names, IsFlagSet);
}

} // namespace quorin
