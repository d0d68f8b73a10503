#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace quorin {

class Object;

/// Keeps the running tweens alive and steps them, in the order in which they were made.
class TweenRunner {
public:
    void Add(std::shared_ptr<Timeline> timeline);
    /// Takes back a timeline that may have been dropped since it completed.
    void Resume(const std::shared_ptr<Timeline>& timeline);
    void Update(float seconds);

    std::vector<Tween> FindActive(const Object& target) const;
    size_t GetCount() const { return m_Timelines.size(); }

private:
    std::vector<std::shared_ptr<Timeline>> m_Timelines;
};

} // namespace quorin
