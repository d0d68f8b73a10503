/*
 * Offers an errand to the player, and presents one that is finished. The offer keeps its id from
 * `SetID` until Yes accepts it; on closing, the answer goes to whoever set `OnClose_`, and a
 * refusal also to the observer. The second popup fills an `Expatriates_Item` with the first errand
 * in the list if its time is up.
 */
#include "screens/expatriates/Pop_Expatriates.h"

#include "characters/expatriates/ExpatriateObserver.h"
#include "characters/expatriates/ExpatriatesMissionOperation.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/StaffFactory.h"
#include "config/people/ExpatriatesCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "screens/expatriates/Expatriates_Item.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_Expatriates)
REGISTER_COMPONENT(Pop_ExpatriatesGet)

void Pop_Expatriates::SetID(const std::string& targetID) {
    ReadID_ = targetID;
    const ExpatriatesCfg* mission = GameDataManager::ExpatriatesCfgs().FindConfig(targetID);
    // An unknown id leaves the texts and awards untouched.
    if (!mission)
        return;
    Topic_->SetTextId(TextId(mission->MissionNameID));
    Content_->SetTextId(TextId(mission->MissionDescriptionID));
    Time_->SetText(Format(ToLanguage("UI_Pop_Expatriates_Time_Format1"), ToDuration(mission->WaitTime)));
    ShowExpatriateAwards(BonusItems_, *mission);
    if (m_Portrait)
        m_Portrait->SetSprite(GameFactoryManager::StaffFactory().LoadItemIcon(mission->PersonID));
}

void Pop_Expatriates::OnEnable() {
    // The base class has its own work on enabling, so it must still be called.
    PopBase::OnEnable();
    YesBtn_->onClick.Add(this, &Pop_Expatriates::OnClickYes);
}

void Pop_Expatriates::OnDisable() {
    PopBase::OnDisable();
    YesBtn_->onClick.Remove(this, &Pop_Expatriates::OnClickYes);
}

void Pop_Expatriates::Closed() {
    // Closing in a way other than Yes counts as a refusal. The observer may be absent, hence the
    // check.
    if (!IsYes_)
        if (auto* observer = App::Find<ExpatriateObserver>())
            observer->SetCancel();
    if (OnClose_)
        OnClose_(IsYes_);
}

void Pop_Expatriates::OnClickYes() {
    // Set before `Close`, because `Closed` reads it to tell acceptance from refusal.
    IsYes_ = true;
    ExpatriatesMissionOperation(ReadID_).AcceptMission();
    Close();
}

void Pop_ExpatriatesGet::Opened() {
    std::list<ExpatriatesUserDataArgs>& running = GameDataManager::ExpatriatesUserData().GetList();
    const std::optional<std::int64_t> now = GameDataManager::GetServerTimeStamp();
    // The stamp itself is not yet enough: an errand ending at 1000 is shown from 1001 on. Without
    // a server time nothing is filled in.
    if (running.empty() || !now || *now <= running.front().EndStamp)
        return;
    // Wrapped in `std::any` as the exact type that `UpdateItem` casts to; another type would empty
    // the item.
    m_Item->UpdateItem(0, std::any(running.front()));
    m_Item->SetAwardHeading("已完成");
}

} // namespace quorin
