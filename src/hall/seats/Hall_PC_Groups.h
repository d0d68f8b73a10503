#pragma once

#include "hall/decorations/BaseDecorateNode.h"

#include <vector>

namespace quorin {

class Hall_PC_Site;

/// The slot of a PC.
class Hall_PC : public BaseDecorateNode {
public:
    void PlayTurnEffect(bool isOn);

private:
    void OnAfterUpdateConfig() override { PlayTurnEffect(isPcScreenOpen); }

    bool isPcScreenOpen = false;
};

/// Draws a desk's chair at a depth of its own, so that a customer fits between the two.
class Hall_Chair : public GameBase {
public:
    /// Shows a copy of the chair, and hides the chair itself.
    void SetChair(Node& chair);
    /// Moves it up or down the screen from where it rests.
    void Slide(float distance) const;

private:
    FIELDS(m_InstanceParent)

    Ref<Node> m_InstanceParent;
    Ref<Node> m_Instance;
};

/// The slot of a desk, which comes with its two chairs.
class Hall_Desk : public HallSimpleDecorateNode {
public:
    /// Slides the near chair out for somebody to sit on, or back under the desk.
    void PullOutNearChair(bool isOut) const;

private:
    FIELDS(m_Chair_Front, m_Chair_Back, m_PullOutDistance)

    void OnAfterUpdateConfig() override;

    /// The far chair, which is seen from the front, and the near one.
    Ref<Hall_Chair> m_Chair_Front;
    Ref<Hall_Chair> m_Chair_Back;
    float m_PullOutDistance = 0;
};

/// A desk, its PC and its two seats. Its number decides which slots they are.
class Hall_PCGroup : public Component {
public:
    static constexpr int kMaxOrder = 6;

    int m_OrderOfPCGroup = 1;
    Ref<Hall_Desk> m_Desk;
    Ref<Hall_PC> m_PC;
    Ref<Hall_PC_Site> m_TopSite;
    Ref<Hall_PC_Site> m_BottomSite;

private:
    FIELDS(m_OrderOfPCGroup, m_Desk, m_PC, m_TopSite, m_BottomSite)

    void OnBuilt() override;
};

/// All the seats of the hall: first the near seat of each group, then the far ones.
class Hall_PC_Groups : public GameBase {
public:
    /// `order` counts from 1, so up to 6 it is a seat of that group.
    Ref<Hall_PC_Site> GetPC(int order) const;
    const std::vector<Ref<Hall_PC_Site>>& GetAllPC() const { return m_PC_Sites; }

private:
    void OnBuilt() override;

    std::vector<Ref<Hall_PC_Site>> m_PC_Sites;
};

} // namespace quorin
