#pragma once

#include "core/base/GameBase.h"
#include "hall/seats/HallPCController.h"

#include <vector>

namespace quorin {

class SpriteButton;

/// The popup that offers to repair a seat.
class PCRepairOffer {
public:
    virtual ~PCRepairOffer() = default;
    virtual void SetSite(Hall_PC_Site& site) = 0;
};

/// Shows that a seat is broken, waiting for the repairman or being repaired, and takes the tap that asks
/// for a repair.
class Hall_PC_Site_Damaged : public GameBase {
public:
    void Init(Hall_PC_Site& site);
    bool IsInited() const { return static_cast<bool>(m_Site); }
    const HallPCDamagedInfo& GetDamagedInfo() const { return m_DamagedInfo; }

    void UpdateState() const;
    /// Makes this the seat that the repairman comes to.
    void SetRepareSelected();

    void Toggle_ShowOnDamaged(bool isVisible) const;
    void Toggle_RepareSelect(bool isVisible) const;
    void ToggleReparingEffect(bool isVisible) const;

    void OnClickButton();

private:
    FIELDS(m_ShowOnDamaged, m_ShowWhenRepareSelected, m_ShowOnReparing, m_Button)

    void OnCreate() override;
    void FillOffer(PCRepairOffer& offer) const { offer.SetSite(*m_Site); }

    std::vector<Ref<Node>> m_ShowOnDamaged;
    std::vector<Ref<Node>> m_ShowWhenRepareSelected;
    std::vector<Ref<Node>> m_ShowOnReparing;
    Ref<SpriteButton> m_Button;
    HallPCDamagedInfo m_DamagedInfo;
    Ref<Hall_PC_Site> m_Site;
};

} // namespace quorin
