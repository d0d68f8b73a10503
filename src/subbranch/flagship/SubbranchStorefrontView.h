#pragma once

#include "core/base/GameBase.h"
#include "engine/scene/Routine.h"
#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <string>

namespace quorin {

class DisplayObjectGroup;
class Image;
class PreinstallButton;
class Text;
class UIButton;
class UITimerTraceInfo;
struct OnBagGoodsItemCountChangedArgs;

/// What a floor shows: shut, waiting to be built, at work, or producing.
NAMED_ENUM(SubbranchStorefrontViewStateEnum, Default = 0, Lock = 1, Build = 2, Building = 3, Normal = 4)

/// One floor of an open flagship: unlocks itself when the reputation suffices, is built in a style, fills its
/// income bar cycle by cycle, pays on a tap, and goes up a level for diamonds.
class SubbranchStorefrontView : public GameBase {
public:
    using City = SubbranchCity;

    void Init(City city, int index);
    void DisInit();
    void RefreshView(bool resetModel = true);
    /// The style list's purchase: builds for the price, which is charged once the work has started.
    bool BuildStore(const std::string& storeID, int buildTime, std::int64_t price);
    void RefreshPlaceAward();
    void ClaimStorePlaceAward(std::int64_t targetTime, bool rewardClaim);

    SubbranchStorefrontViewStateEnum GetState() const { return m_CurrentState; }
    int GetIndex() const { return m_Index; }
    const Ref<PreinstallButton>& GetPriceButton() const { return m_Button; }

private:
    FIELDS(m_Looks, m_UnlockPriceText, m_UnlockButton, m_BuildButton, m_BuildTitle, m_ContentSlot,
           m_StoreContentButton, m_ShopManagertButton, m_HintClaim, m_LvNameText, m_FillAmount,
           m_ProgressLeftText, m_ProgressRightText, m_ProgressTimeIcon, m_ProgressHammerIcon,
           m_ProgressDiamondIcon, m_Button, m_BuildingAnim, m_LevelUpAnim, m_ManagerFace, m_ManagerEmpty,
           m_ManagerBonus, m_ManagerBonusText, m_ProgressCountdown)

    void OnDisable() override;
    void OnReputationChanged(const OnBagGoodsItemCountChangedArgs& args);
    void CheckUnlock(bool showMsg);
    void OnClickBuild();
    void OnClickStore();
    void OnClickPrice();
    void SetState(SubbranchStorefrontViewStateEnum state);
    void SetProgressBuild(float remain, float need);
    void SetProgressCD(float remain, float need);
    void ShowFurniture(const std::string& prefabName);
    void OnClickShopManager();
    void RefreshManager();
    void TryAutoClaim();
    Routine Tick();
    Routine PlayLevelUp();

    Ref<DisplayObjectGroup> m_Looks;
    Ref<Text> m_UnlockPriceText;
    Ref<UIButton> m_UnlockButton;
    Ref<UIButton> m_BuildButton;
    Ref<Text> m_BuildTitle;
    Ref<Node> m_ContentSlot;
    Ref<UIButton> m_StoreContentButton;
    Ref<Node> m_ShopManagertButton;
    Ref<Node> m_HintClaim;
    Ref<Text> m_LvNameText;
    Ref<Image> m_FillAmount;
    Ref<Text> m_ProgressLeftText;
    Ref<Text> m_ProgressRightText;
    /// Writes `m_ShownSeconds` into `m_ProgressRightText`.
    Ref<UITimerTraceInfo> m_ProgressCountdown;
    Ref<Node> m_ProgressTimeIcon;
    Ref<Node> m_ProgressHammerIcon;
    Ref<Node> m_ProgressDiamondIcon;
    Ref<PreinstallButton> m_Button;
    Ref<Node> m_BuildingAnim;
    Ref<Node> m_LevelUpAnim;
    Ref<Image> m_ManagerFace;
    Ref<Node> m_ManagerEmpty;
    Ref<Image> m_ManagerBonus;
    Ref<Text> m_ManagerBonusText;

    City m_City = City::ChengDu;
    int m_Index = 0;
    bool m_Inited = false;
    SubbranchStorefrontViewStateEnum m_CurrentState = SubbranchStorefrontViewStateEnum::Default;
    std::string m_ShownPrefab;
    bool m_IsBuilding = false;
    bool m_IsPlaceAwardFull = false;
    /// What the bar has left to fill, in seconds; 0 while it stands still.
    float m_ShownSeconds = 0;
    int m_ShownLevel = 0;
};

} // namespace quorin
