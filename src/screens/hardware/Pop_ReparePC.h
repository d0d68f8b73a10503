#pragma once

#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class PreinstallButton;
class Text;
class UIButton;
class UITimerTraceInfo;

/// Repairs a broken PC: the repairman comes for one of his repair points, or an advert mends it at once.
class Pop_ReparePC : public PopBase, public PCRepairOffer {
public:
    void SetSite(Hall_PC_Site& site) override;
    /// Whether the repairman is hired. If not, `openPop` offers him.
    static bool CheckIfStaffUnlock(bool openPop);
    void ShowTime() const;

    void OnClickButton();
    void OnClickButtonAds();

private:
    FIELDS(Button_, ButtonAds_, m_RemainTimesText, m_CDTimer, RepairmanArea_)

    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    float SecondsToNextPoint() const;
    void OnRepairmanArrived() const;
    void OnRepairDone() const;
    void SaveData() const;

    Ref<UIButton> Button_;
    Ref<PreinstallButton> ButtonAds_;
    Ref<Text> m_RemainTimesText;
    Ref<UITimerTraceInfo> m_CDTimer;
    /// What concerns the repairman, which stays hidden until the staff are in the game.
    OptionalRef<Node> RepairmanArea_;
    Ref<Hall_PC_Site> m_Site;
};

} // namespace quorin
