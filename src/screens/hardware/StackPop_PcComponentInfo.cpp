/*
 * Ties one model to the three boards and the card of the popup. SetID builds the data group and
 * hands it out, and UpdateInfo redraws the boards, either straight after that or when the count of
 * goods in the bag changes.
 */
#include "screens/hardware/StackPop_PcComponentInfo.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "engine/scene/Register.h"
#include "screens/hardware/PCComponentBoards.h"
#include "screens/hardware/PCComponentRect.h"

namespace quorin {

REGISTER_COMPONENT(StackPop_PcComponentInfo)

void StackPop_PcComponentInfo::OnCreate() {
    // The cafe goes on earning behind the popup, which may make the advert's top-up unnecessary.
    MEventCentre::AddListener(MEventType::OnBagGoodsItemCountChanged, this,
                              [this](const OnBagGoodsItemCountChangedArgs&) {
                                  // The listener is added on creation, so it can be called while
                                  // the popup is closed or before the first SetID. The optional is
                                  // tested before it is used for that reason.
                                  if (IsOpen() && DataGroup_ && DataGroup_->IsEnable())
                                      UpdateInfo();
                              });
}

void StackPop_PcComponentInfo::SetID(const std::string& targetID) {
    DataGroup_ = PcComponentDataGroup(targetID);
    // The boards get their data before UpdateInfo asks them to redraw from it.
    PCComonentConditionAreaInfoBorad_->SetData(*DataGroup_);
    PCComonentButtonAreaInfoBorad_->SetData(*DataGroup_);
    PCComonentConsumeAreaInfoBorad_->SetData(*DataGroup_);
    PCInfo_->SetID(targetID);
    if (DataGroup_->IsEnable())
        UpdateInfo();
}

void StackPop_PcComponentInfo::UpdateInfo() {
    PCComonentConditionAreaInfoBorad_->UpdateItem();
    PCComonentButtonAreaInfoBorad_->UpdateItem();
    PCComonentConsumeAreaInfoBorad_->UpdateItem();
}

} // namespace quorin
