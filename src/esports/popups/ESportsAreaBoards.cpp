/*
 * Fills four boards of the area screens from an ESportsAreaDataGroup built for one area. The topic
 * board draws as soon as its area is set. The other three only store the group in SetAreaType and
 * draw in UpdateItem, so SetAreaType has to come first; without it UpdateItem returns and changes
 * nothing. Each call of SetAreaType builds the group anew.
 */
#include "esports/popups/ESportsAreaBoards.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"
#include "core/text/Durations.h"
#include "economy/rules/ConditionHelper.h"
#include "engine/base/Log.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/operations/ESportsControllers.h"
#include "save/records/esports/ESportsUserData.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

REGISTER_COMPONENT(ESportsAreaTopicBorad)
REGISTER_COMPONENT(ESportsAreaLevelUpInfoBorad)
REGISTER_COMPONENT(ESportsAreaConditionInfoBorad)
REGISTER_COMPONENT(ESportsAreaConsumeInfoBorad)

namespace {

std::string TrainingText(const ESportsAreaCfg_Intensifys& level) {
    return Format(ToLanguage("UI_ESportsAreaBuild_LevelUpInfo_Format2"), ToDuration(ToInt(level.TrainTime)),
                  ShownCount(ToLong(level.TrainAwardExp)));
}

// An area without user data counts as not default, so callers treat it like a built one.
bool IsDefault(const ESportsAreaDataGroup& area) {
    return area.UserDataArgs_ && ESportsAreaController::GetIsDefaultArea(area.UserDataArgs_->ID);
}

} // namespace

void ESportsAreaTopicBorad::SetAreaType(ESportsAreaTypeEnum areaType, const ESportsAreaDataGroup& dataGroup) {
    // Missing user data or a missing config is logged, and the board keeps whatever it showed
    // before.
    if (!dataGroup.UserDataArgs_) {
        LogError("电竞区域 areaType={0} 未找到用户本地数据", areaType);
        return;
    }
    const ESportsAreaCfg* config = dataGroup.Config_;
    if (!config) {
        LogError("电竞区域 areaType={0} 未找到配置数据", areaType);
        return;
    }
    AreaName_->SetTextId(TextId(config->NameID));
    // A missing level row is treated like level 0, and both hide the number together with its
    // frame.
    const int total = dataGroup.Intensify_ ? dataGroup.Intensify_->TotalLevel : 0;
    AreaLevel_->GetNode().SetActive(total != 0);
    if (LevelFrame_)
        LevelFrame_->SetActive(total != 0);
    if (total != 0)
        AreaLevel_->SetText(Format(ToLanguage("UI_Level_Format"), total));
    AreaIntroduce_->SetTextId(TextId(config->DescriptionID));
    IconDisp_->Display(areaType);
}

void ESportsAreaLevelUpInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    DataGroup_.emplace(areaType);
}

void ESportsAreaLevelUpInfoBorad::UpdateItem() {
    if (!DataGroup_ || !DataGroup_->Intensify_)
        return;
    const ESportsAreaDataGroup& area = *DataGroup_;
    // An area that trains nobody has nothing to say about training.
    const bool trains =
        ToInt(area.Intensify_->TrainAwardExp) > 0 ||
        (area.IntensifyNextLevelOrState_ && ToInt(area.IntensifyNextLevelOrState_->TrainAwardExp) > 0);
    // Hidden only for an area that trains nobody now or next and can still grow. A fully built
    // area that trains nobody keeps the board, because LevelMax_ has to show on it.
    GetNode().SetActive(trains || !area.HasNextState());
    Effect_CurLv_->SetText(TrainingText(*area.Intensify_));
    // An unbuilt area has a next state too, but its column already stands for the result of
    // building, so the arrow and the second column stay away.
    const bool showNext = area.HasNextState() && !IsDefault(area);
    if (LvInfoTrans_CurLv_) {
        LvInfoTrans_CurLv_->SetActive(trains);
        // An area still to be built gives nothing now: its one column says what building it brings, in the
        // middle of the board, where a built one shows its level beside the next.
        const bool unbuilt = IsDefault(area) && area.HasNextState();
        Node& now = *LvInfoTrans_CurLv_;
        // The position is taken once, before the first move below. Reading it on each update would
        // pick up the centred place, and the column would not return to its own side after the
        // area is built.
        if (!m_NowAt)
            m_NowAt = now.GetAnchoredPosition();
        Vec2 at = *m_NowAt;
        if (unbuilt && now.GetParent()) {
            const float across = now.GetParent()->GetSize().x;
            // Anchored positions count from the anchor to the pivot, so both are taken out to put
            // the column's centre on the parent's. With a parent 400 wide, an anchor at 0, a pivot
            // of 0 and a column 100 wide, x is 200 - 50 = 150, and the column spans 150 to 250.
            at.x = across * (0.5f - now.GetAnchors().min.x) + (now.GetPivot().x - 0.5f) * now.GetSize().x;
        }
        now.SetAnchoredPosition(at);
        if (const Ref<Node> caption = LvInfoTrans_CurLv_->Find("Caption"))
            caption->Get<Text>()->SetTextId(
                TextId(unbuilt ? "UI_ESportsAreaBuild_OnceBuilt" : "UI_ESportsAreaBuild_Now"));
    }
    if (showNext)
        Effect_NextLv_->SetText(TrainingText(*area.IntensifyNextLevelOrState_));
    LvInfoTrans_Arrow_->SetActive(showNext);
    LvInfoTrans_NextLv_->SetActive(showNext);
    if (Purchase_)
        Purchase_->SetActive(area.HasNextState());
    LevelMax_->SetActive(!area.HasNextState());
}

void ESportsAreaConditionInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    DataGroup_.emplace(areaType);
}

void ESportsAreaConditionInfoBorad::UpdateItem() {
    if (!DataGroup_)
        return;
    const ESportsAreaDataGroup& area = *DataGroup_;
    ConditionTopic_->SetTextId(
        TextId(IsDefault(area) ? "UI_PopESportsAreaBuild_Condition" : "UI_PopESportsAreaBuild_Condition2"));
    std::vector<DefaultConditioin> conditions;
    if (area.IsEnable() && area.HasNextState() && area.Intensify_)
        conditions = area.Intensify_->LvUpConditions();
    // Rows with a blank type are dropped before the visibility test; otherwise a level holding
    // only blank conditions would show an empty board.
    std::erase_if(conditions, [](const DefaultConditioin& each) { return each.ConditionType.empty(); });
    const bool visible = !conditions.empty();
    // The board takes no room on a page that grows with what it shows.
    GetNode().SetActive(visible);
    ConditionTopic_->GetNode().SetActive(visible);
    AreaLevelUpCondition_->GetNode().SetActive(visible);
    AreaLevelUpCondition_->SetText(conditions);
}

void ESportsAreaConsumeInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    m_DataGroup.emplace(areaType);
}

void ESportsAreaConsumeInfoBorad::UpdateItem() {
    if (!m_DataGroup)
        return;
    const ESportsAreaDataGroup& area = *m_DataGroup;
    std::vector<DefaultGoods> goods;
    // Goods are asked for only when the area has reached the last level of its present state. With
    // a MaxIntensifys() of 5, level 4 lists nothing and hides the node, while level 5 lists the
    // cost of the next state.
    if (area.IsEnable() && area.HasNextState() && area.UserDataArgs_ &&
        area.UserDataArgs_->Level >= area.Config_->MaxIntensifys())
        for (const auto& cost : area.Config_->StateConsume)
            goods.emplace_back(cost.GoodsID, cost.GoodsCount);
    GoodsItemsGroup_->SetGoods(goods);
    VisibleNode_->SetActive(!goods.empty());
}

} // namespace quorin
