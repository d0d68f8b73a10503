/*
 * Runs the training page of one area. Opening it hands the area type to the page, which stores it
 * and redraws from it the bag, the member selector, the topic board, the award text and the button
 * to the upgrade. While enabled, the page listens for training starts and redraws when one begins
 * in its own area. The upgrade button closes the page and opens the build popup for the same area.
 */
#include "esports/popups/Pop_ESports_Train.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/text/Conversions.h"
#include "core/text/Durations.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "esports/popups/ESportsAreaBoards.h"
#include "esports/popups/ESportsTrainWidgets.h"
#include "esports/popups/StackPop_ESports_AreaBuild.h"
#include "save/GameDataManager.h"
#include "screens/bag/Bottom_Bag.h"
#include "screens/hud/HudCounters.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(Pop_ESports_Train)

Ref<Pop_ESports_Train> Pop_ESports_Train::Open(ESportsAreaTypeEnum areaType) {
    return PopManager::Instance().Open<Pop_ESports_Train>(
        PopName::Pop_ESports_Train,
        {Callback<Pop_ESports_Train&>::Unowned(
            [areaType](Pop_ESports_Train& page) { page.SetAreaType(areaType); })});
}

void Pop_ESports_Train::SetAreaType(ESportsAreaTypeEnum areaType) {
    m_AreaType = areaType;
    Refresh();
}

void Pop_ESports_Train::Refresh() {
    Bag_->SetDatas(GameDataManager::GoodsAffectInESportsCfgs().GetUseableGoodsWithType(m_AreaType));
    Bag_->SetTopic("UI_BottomBag_ESports");
    HandleZone_->SetAreaType(m_AreaType);
    const ESportsAreaDataGroup area(m_AreaType);
    ESportsAreaTopicBorad_->SetAreaType(m_AreaType, area);
    // Without a config row the title keeps the text it had.
    if (area.Config_)
        m_Topic->SetTextId(TextId(area.Config_->PopName));
    // The next lines dereference `Intensify_`, hence the second test. If either test fails, the
    // award text stays as it was.
    if (area.IsEnable() && area.Intensify_)
        AwardImageText_->SetText(Format(ToLanguage("UI_ESportsAreaBuild_LevelUpInfo_Format2"),
                                        ToDuration(ToInt(area.Intensify_->TrainTime)),
                                        ShownCount(ToLong(area.Intensify_->TrainAwardExp))));
    m_GotoLevelUp->GetNode().SetActive(area.HasNextState());
    HandleZone_->RefreshUI();
}

void Pop_ESports_Train::OnTrainStart(const OnESportsMemberTrainStartArgs& args) {
    if (args.AreaType == m_AreaType)
        Refresh();
}

void Pop_ESports_Train::OnClickGotoLevelUp() {
    // Copied before `Close`, so that the build popup gets its area without reading a page that has
    // already closed.
    const ESportsAreaTypeEnum areaType = m_AreaType;
    Close();
    StackPop_ESports_AreaBuild::Open(areaType);
}

void Pop_ESports_Train::OnEnable() {
    PopBase::OnEnable();
    MEventCentre::AddListener(MEventType::OnESportsMemberTrainStart, this, &Pop_ESports_Train::OnTrainStart);
    m_GotoLevelUp->SetNormalText("UI_ESportsTrain_GoLevelUp");
    m_GotoLevelUp->onClick.Add(this, &Pop_ESports_Train::OnClickGotoLevelUp);
}

void Pop_ESports_Train::OnDisable() {
    // Undoes what `OnEnable` registered, so that a page enabled again does not answer one click or
    // event twice.
    MEventCentre::RemoveListener(this);
    m_GotoLevelUp->onClick.RemoveAllOf(this);
    PopBase::OnDisable();
}

void Pop_ESports_Train::Opened() {
    FuncButton_Exp::SetFloatTop(true);
}

void Pop_ESports_Train::Closed() {
    FuncButton_Exp::SetFloatTop(false);
}

} // namespace quorin
