#include "screens/missions/MissionItems.h"

#include "config/missions/AchievementCfgs.h"
#include "config/missions/DailyMissionCfgs.h"
#include "config/rules/RuleEnums.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/redpoint/badges/BaseRedPointReceiver.h"
#include "core/text/BigNumTool.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "core/text/Strings.h"
#include "economy/rules/AwardHelper.h"
#include "engine/scene/Register.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Text.h"
#include "guide/missions/MissionAwardOperations.h"
#include "save/GameDataManager.h"
#include "save/models/DataGroups.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/progress/AchievementUserData.h"
#include "screens/missions/MissionIcon.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/progress/UIProgressBar.h"

namespace quorin {

REGISTER_COMPONENT(GoalCard)
REGISTER_COMPONENT(Mission_Item_Simple)
REGISTER_COMPONENT(Mission_Item_CompleteAll)
REGISTER_COMPONENT(Mission_Item)
REGISTER_COMPONENT(Achievement_Item)

void GoalCard::UpdateItem(int /*index*/, const std::any& data) {
    m_ID = std::any_cast<const std::string&>(data);
    RedPoint_->SetCondition(m_ID);
    RedPoint_->UpdateState();
    Refresh();
}

void GoalCard::RefreshIfShowing(const std::string& id) {
    if (id == m_ID)
        Refresh();
}

void GoalCard::ShowState(MissionState state, const Captions& captions) {
    switch (state) {
    case MissionState::Claimable:
        AwardButton_->SetButton(AwardButtonStyleEnum::Able, captions.claimable);
        break;
    case MissionState::Running:
        AwardButton_->SetButton(AwardButtonStyleEnum::Disable, captions.running);
        break;
    case MissionState::Claimed:
        AwardButton_->SetButton(AwardButtonStyleEnum::Hide, captions.claimed);
        break;
    }
    if (m_Backgrounds)
        m_Backgrounds->Display(AwardButton_->GetStyle());
    if (state != MissionState::Claimable)
        RedPoint_->SetRedPointActive(false);
}

namespace {

/// Keeps a text on one line: Chinese may otherwise wrap between any two of its characters.
std::string Unbreakable(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    constexpr std::string_view kWordJoiner = "\u2060";
    const bool isChinese = HasChinese(text);
    std::string joined;
    for (const char byte : text) {
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (isChinese && startsCharacter && !joined.empty())
            joined += kWordJoiner;
        if (byte == ' ')
            joined += kNoBreakSpace;
        else
            joined += byte;
    }
    return joined;
}

} // namespace

void GoalCard::ShowAwards(const std::vector<CfgAwards>& awards, bool isAchievement) {
    std::string line;
    for (const CfgAwards& award : awards) {
        if (!line.empty())
            line += "  ";
        // The line may wrap between two awards, but not inside one.
        line += ToSpriteText(ToGoods(award).GetIconResName()) +
                Unbreakable(" " + AwardHelper::ConvertToString(award, isAchievement));
    }
    TextBonus_->SetText(line);
}

void GoalCard::OnEnable() {
    AwardButton_->onClick.Add(this, &GoalCard::OnClickAward);
    if (!m_ID.empty())
        Refresh();
}

void GoalCard::OnDisable() {
    if (AwardButton_)
        AwardButton_->onClick.Remove(this, &GoalCard::OnClickAward);
    MEventCentre::RemoveListener(this);
}

void GoalCard::OnClickAward() {
    if (ClaimAwards())
        Refresh();
}

void Mission_Item_Simple::OnEnable() {
    GoalCard::OnEnable();
    MEventCentre::AddListener(
        MEventType::OnMissionProgressUpdate, this,
        [this](const OnMissionProgressUpdateArgs& args) { RefreshIfShowing(args.MissionID); });
}

void Mission_Item_Simple::Refresh() {
    DailyMissionUserDatasArgs* mission = GameDataManager::DailyUserData().DailyMission_.FindMission(GetID());
    const DailyMissionCfg* row = GameDataManager::DailyMissionCfgs().FindConfig(GetID());
    if (!mission || !row)
        return;
    Topic_->SetTextId(TextId(row->NameID));
    m_Icon->Show(row->ActionType, row->ActionID);

    // The count runs on after the goal is met, but "5/4" would puzzle the player.
    const std::int64_t target = row->ActionValue;
    const std::int64_t progress = std::min(mission->ProgressValue, target);
    const bool isHuge = row->ActionType == EnumName(ActionConditionTypeEnum::DayGetDiamond);
    Progress_->SetProgress(static_cast<float>(progress), static_cast<float>(target),
                           isHuge ? Format("{0}/{1}", ToBigNumStr(progress), ToBigNumStr(target))
                                  : Format("{0}/{1}", progress, target));

    ShowState(GetMissionState(*mission), {.claimable = "UI_Mission_Item_ClaimButton_Get",
                                          .running = "UI_Mission_Item_ClaimButton_Doing",
                                          .claimed = "UI_Mission_Item_ClaimButton_HasComplete"});
    ShowAwards(row->Awards, false);
}

bool Mission_Item_Simple::ClaimAwards() {
    return GetDailyMissionAwardOperation(GetID()).ClaimAwards();
}

void Mission_Item::UpdateItem(int index, const std::any& data) {
    const int look = index == kCompleteAllIndex ? 1 : 0;
    DisplaySwitch_->Display(look);
    DisplaySwitch_->GetNode().GetChild(look).Get<GoalCard>()->UpdateItem(index, data);
}

void Achievement_Item::OnEnable() {
    GoalCard::OnEnable();
    MEventCentre::AddListener(
        MEventType::OnAchievementProgressUpdate, this,
        [this](const OnAchievementProgressUpdateArgs& args) { RefreshIfShowing(args.AchievementID); });
}

void Achievement_Item::Refresh() {
    const AchievementDataGroup data(GetID());
    if (!data.IsEnable())
        return;
    const AchievementCfg& row = *data.config;
    Topic_->SetText(Format(ToLanguage("UI_Achievement_Topic_Format2"), ToLanguage(row.NameID),
                           ToLanguage(row.DescriptionID)));
    m_Icon->Show(row.ActionType, row.ActionID);
    Progress_->SetProgress2(static_cast<float>(data.userDataArgs->ProgressValue),
                            static_cast<float>(ToLong(row.ActionValue)));
    ShowState(GetMissionState(*data.userDataArgs),
              {.claimable = "领取", .running = "未完成", .claimed = "已完成"});
    ShowAwards(row.Awards, true);
}

bool Achievement_Item::ClaimAwards() {
    return GetAchievementAwardsOperation(GetID()).ClaimAwards();
}

} // namespace quorin
