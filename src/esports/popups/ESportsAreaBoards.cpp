#include "esports/popups/ESportsAreaBoards.h"

#include "config/esports/ESportsAreaCfgs.h"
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
    return Format(ToLanguage("UI_ESportsAreaBuild_LevelUpInfo_Format2"), ToDayHourMin(ToInt(level.TrainTime)),
                  level.TrainAwardExp);
}

bool IsDefault(const ESportsAreaDataGroup& area) {
    return area.UserDataArgs_ && ESportsAreaController::GetIsDefaultArea(area.UserDataArgs_->ID);
}

} // namespace

void ESportsAreaTopicBorad::SetAreaType(ESportsAreaTypeEnum areaType, const ESportsAreaDataGroup& dataGroup) {
    if (!dataGroup.UserDataArgs_) {
        LogError("电竞区域 areaType={0} 未找到用户本地数据", areaType);
        return;
    }
    const ESportsAreaCfg* config = dataGroup.Config_;
    if (!config) {
        LogError("电竞区域 areaType={0} 未找到配置数据", areaType);
        return;
    }
    _AreaName->SetTextId(TextId(config->NameID));
    const int total = dataGroup.Intensify_ ? dataGroup.Intensify_->TotalLevel : 0;
    _AreaLevel->GetNode().SetActive(total != 0);
    if (total != 0)
        _AreaLevel->SetText(Format(ToLanguage("UI_Level_Format"), total));
    _AreaIntroduce->SetTextId(TextId(config->DescriptionID));
    _IconDisp->Display(areaType);
}

void ESportsAreaLevelUpInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    _DataGroup.emplace(areaType);
}

void ESportsAreaLevelUpInfoBorad::UpdateItem() {
    if (!_DataGroup || !_DataGroup->Intensify_)
        return;
    const ESportsAreaDataGroup& area = *_DataGroup;
    // An area that trains nobody has nothing to say about training.
    const bool trains =
        ToInt(area.Intensify_->TrainAwardExp) > 0 ||
        (area.IntensifyNextLevelOrState_ && ToInt(area.IntensifyNextLevelOrState_->TrainAwardExp) > 0);
    GetNode().SetActive(trains || !area.HasNextState());
    _Effect_CurLv->SetText(TrainingText(*area.Intensify_));
    const bool showNext = area.HasNextState() && !IsDefault(area);
    if (showNext)
        _Effect_NextLv->SetText(TrainingText(*area.IntensifyNextLevelOrState_));
    _LvInfoTrans_Arrow->SetActive(showNext);
    _LvInfoTrans_NextLv->SetActive(showNext);
    _Purchase->SetActive(area.HasNextState());
    _LevelMax->SetActive(!area.HasNextState());
}

void ESportsAreaConditionInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    _DataGroup.emplace(areaType);
}

void ESportsAreaConditionInfoBorad::UpdateItem() {
    if (!_DataGroup)
        return;
    const ESportsAreaDataGroup& area = *_DataGroup;
    _ConditionTopic->SetTextId(
        TextId(IsDefault(area) ? "UI_PopESportsAreaBuild_Condition" : "UI_PopESportsAreaBuild_Condition2"));
    std::vector<DefaultConditioin> conditions;
    if (area.IsEnable() && area.HasNextState() && area.Intensify_)
        conditions = area.Intensify_->LvUpConditions();
    std::erase_if(conditions, [](const DefaultConditioin& each) { return each.ConditionType.empty(); });
    const bool visible = !conditions.empty();
    _ConditionTopic->GetNode().SetActive(visible);
    _AreaLevelUpCondition->GetNode().SetActive(visible);
    _AreaLevelUpCondition->SetText(conditions);
}

void ESportsAreaConsumeInfoBorad::SetAreaType(ESportsAreaTypeEnum areaType) {
    m_DataGroup.emplace(areaType);
}

void ESportsAreaConsumeInfoBorad::UpdateItem() {
    if (!m_DataGroup)
        return;
    const ESportsAreaDataGroup& area = *m_DataGroup;
    std::vector<DefaultGoods> goods;
    if (area.IsEnable() && area.HasNextState() && area.UserDataArgs_ &&
        area.UserDataArgs_->Level >= area.Config_->MaxIntensifys())
        for (const auto& cost : area.Config_->StateConsume)
            goods.emplace_back(cost.GoodsID, cost.GoodsCount);
    _GoodsItemsGroup->SetGoods(goods);
    _VisibleNode->SetActive(!goods.empty());
}

} // namespace quorin
