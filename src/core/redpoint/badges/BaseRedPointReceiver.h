#pragma once

#include "core/redpoint/RedPointManager.h"
#include "engine/scene/Node.h"

namespace quorin {

class RedPointReceiverMutexGroup;

/// A badge: shows or hides one dot by a state of the red-dot store. It listens while it is enabled.
class BaseRedPointReceiver : public Component, public IRedPointReceiver {
public:
    RedPointGroup Group() const override { return Group_; }
    std::string GetCondition() const override { return Condition; }
    /// Does not refresh.
    void SetCondition(std::string condition) override { Condition = std::move(condition); }
    void UpdateState() override;

    /// Stores this badge's own state, and refreshes all that may show it.
    void SetRedPointActive(bool isActive);
    bool IsActiveInStore() const;
    bool IsActiveShow() const { return IsActiveShow_; }

    int Priority() const { return Priority_; }
    void JoinMutexGroup(RedPointReceiverMutexGroup& group);

protected:
    BaseRedPointReceiver() = default;

    virtual void OnRedPointChangeState(bool isActive);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(Group_, RedPoint_, RedPointMutexGroup_, Priority_, ReceiveAnyCondition)

    RedPointGroup Group_ = RedPointGroup::Nil;
    OptionalRef<Node> RedPoint_;
    OptionalRef<RedPointReceiverMutexGroup> RedPointMutexGroup_;
    int Priority_ = 0;
    /// Stands for its whole group of things rather than for one id.
    bool ReceiveAnyCondition = false;

    std::string Condition;
    bool IsActiveShow_ = false;
};

} // namespace quorin
