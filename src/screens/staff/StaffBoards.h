#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"
#include "engine/base/NamedEnum.h"

#include <optional>
#include <string>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class Image;
class PreinstallButton;
class ProgressBar;
class Text;
class UIDescriptionLines;
struct ModelCountdownInfo;
struct StaffCfg_StaffLV;
struct StaffDataGroup;

NAMED_ENUM(StaffEffectInfoBoradUIStyle, Single = 0, Double = 1)

/// The repairman's repairs in hand, "2/6", and when the next comes back; both empty unless he is hired.
/// His shift means nothing to the player, who sends him when a PC breaks.
struct RepairCharges {
    static RepairCharges Describe();

    std::string held;
    std::string nextIn;
};

/// Who a member of staff is, his level, and what his shift is doing.
class StaffInfoBorad : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    void UpdateItem() {}

private:
    FIELDS(IconName_, IconIntroduce_, LevelTxt_, m_WorkStateText, WorkReaminTime_, Icon_, m_WorkRow)

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void ShowSkillTime(const ModelCountdownInfo& info, bool isWorking);

    Ref<Text> IconName_;
    Ref<Text> IconIntroduce_;
    Ref<Text> LevelTxt_;
    Ref<Text> m_WorkStateText;
    Ref<Text> WorkReaminTime_;
    Ref<Image> Icon_;
    /// The line of the shift, which a member who is not hired does without.
    OptionalRef<Node> m_WorkRow;
    std::string m_ReadID;
};

/// What his skill does at this level and the next, the members that each is worth, and what the next
/// level takes.
class StaffEffectInfoBorad : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override { m_ReadID = targetID; }
    void UpdateItem();

    /// The two lines of what a level's skill does; "UI_Null" without a level.
    static std::string GetEffectText(const StaffCfg_StaffLV* level);
    /// The members that a level is worth; empty without a level.
    static std::string GetAwardText(const StaffCfg_StaffLV* level);

private:
    FIELDS(DiffStyle_, SingleEffects_, CurAffect_, NextAffect_, CurAward_, NextAward_, m_DesLine)

    Ref<DisplayObjectGroup> DiffStyle_;
    Ref<UIDescriptionLines> SingleEffects_;
    Ref<Text> CurAffect_;
    Ref<Text> NextAffect_;
    Ref<CustomImageText> CurAward_;
    Ref<CustomImageText> NextAward_;
    /// What the next level takes.
    Ref<UIDescriptionLines> m_DesLine;
    StaffEffectInfoBoradUIStyle CurrentState_ = StaffEffectInfoBoradUIStyle::Single;
    std::string m_ReadID;
};

/// The wait before the next promotion, which an advert can cut short.
class StaffLevelUpCDInfo : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override { m_ReadID = targetID; }
    void UpdateItem();

    Callback<> onClearCD;

private:
    FIELDS(ProgressBar_, AdsAccelCDButton_)

    void OnEnable() override;
    void OnDisable() override;
    void OnClickAds();
    void ClearCD();

    Ref<ProgressBar> ProgressBar_;
    Ref<PreinstallButton> AdsAccelCDButton_;
    std::string m_ReadID;
};

} // namespace quorin
