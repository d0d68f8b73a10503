#pragma once

#include "hall/decorations/BaseDecorateNode.h"

#include <vector>

namespace quorin {

class QueueUpNode;
class RandPoint;

/// A place at a station for one customer, who stands on its node.
class HallSimpleConsumeNode_Sites : public Component {
public:
    /// False if somebody else has it.
    bool StartUse(Node& user);
    void FinishUse();
    /// A user who has vanished leaves it free.
    bool IsUsing() const { return static_cast<bool>(User_); }

    Vec3 GetUsePosition() const { return GetNode().GetPosition(); }
    Vec2 GetDropCoinsPos() const;

    Signal<> onFinishUse;

private:
    FIELDS(m_RandPoint)

    Ref<RandPoint> m_RandPoint;
    Ref<Node> User_;
};

/// A station that sells food or drink: a waiting line and a few sites.
class HallSimpleConsumeNode : public BaseDecorateNode {
public:
    bool IsPurchasedAndEnable() const;
    /// The first that is free; empty also while the station is not bought.
    Ref<HallSimpleConsumeNode_Sites> GetFreeSite() const;

    Ref<QueueUpNode> Queue_;
    std::vector<Ref<HallSimpleConsumeNode_Sites>> Sites_;

protected:
    virtual void ReportSale() {}

private:
    FIELDS(Queue_, Sites_)

    void OnStart() override;
};

class HallCoffeeBarNode : public HallSimpleConsumeNode {
    void ReportSale() override;
};

class HallFoodcourtNode : public HallSimpleConsumeNode {
    void ReportSale() override;
};

class HallDrinksNode : public HallSimpleConsumeNode {};

class HallSnacksNode : public HallSimpleConsumeNode {};

} // namespace quorin
