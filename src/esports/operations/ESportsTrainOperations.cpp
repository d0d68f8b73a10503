/*
 * Covers both ends of a training. Starting puts the member into a wait and notes on his record
 * which area he is in; claiming checks that the wait is over, pays the experience and wipes those
 * notes. Both operations ask who holds the area once, in their constructors, so make one when it
 * is needed and do not keep it for later.
 */
#include "esports/operations/ESportsTrainOperations.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/text/Conversions.h"
#include "core/text/RichText.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "ui/widgets/goods/GoodsNames.h"

namespace quorin {

SetESportsMemberTrainOperation::SetESportsMemberTrainOperation(std::string memberID,
                                                               ESportsAreaTypeEnum areaType)
    : m_AreaType(areaType) {
    // Both optionals stay empty, which StartTrain takes as a refusal.
    if (areaType == ESportsAreaTypeEnum::Nil)
        return;
    m_Area.emplace(areaType);
    // An area already in use leaves m_Member empty, and that is how StartTrain learns of it.
    if (ESportsTeamMemberTrainModel::GetUsingMemberID(areaType).empty())
        m_Member.emplace(memberID);
}

bool SetESportsMemberTrainOperation::StartTrain() {
    if (!m_Area || !m_Member || !m_Member->IsEnable())
        return false;
    const std::string& id = m_Member->userData->ID;
    // The record has room for one training, so a member who is still training or has an award to
    // collect cannot start another.
    if (ESportsTeamMemberTrainModel::GetIfAnyAwards(id) || ESportsTeamMemberTrainModel::GetIfTraining(id))
        return false;
    if (!m_Area->Intensify_)
        return false;
    TeamMemberTrainInfo& training = m_Member->userData->TrainInfo;
    // The screen caps a training at the area's time; the cap of the last one must not cut this one short.
    training.lvMaxTime = 0;
    // If the wait does not start, the method leaves before the notes below are written, so the
    // member is not tied to an area without a running training.
    if (!training.SetIntoCD(ToInt(m_Area->Intensify_->TrainTime)))
        return false;
    // The area is noted twice, once by the name of its enum value and once by the type in its
    // table row. ClaimAwards clears both.
    training.hasAwardsInAreaType = EnumName(m_AreaType);
    training.trainTargetType = m_Area->Config_->AreaType;
    MEventCentre::Broadcast(MEventType::OnESportsMemberTrainStart,
                            OnESportsMemberTrainStartArgs{.MemberID = id, .AreaType = m_AreaType});
    GameDataManager::TeamMemberUserData().SaveData();
    GameDataManager::ESportsUserData().SaveData();
    return true;
}

GetESportsMemberTrainAwardsOperation::GetESportsMemberTrainAwardsOperation(ESportsAreaTypeEnum areaType)
    : m_AreaType(areaType), m_Area(areaType) {
    // The caller names only the area; the member is whoever holds it. With nobody there m_Member
    // stays empty and the claim is refused.
    if (const std::string id = ESportsTeamMemberTrainModel::GetUsingMemberID(areaType); !id.empty())
        m_Member.emplace(id);
}

bool GetESportsMemberTrainAwardsOperation::ClaimAwards() {
    if (!m_Member || !m_Member->userData || !m_Area.Intensify_)
        return false;
    TeamMemberUserDataArgs& member = *m_Member->userData;
    // An award cannot be taken early; the claim goes on once no time remains.
    if (member.TrainInfo.GetCDTimeRemain() > 0)
        return false;
    // The amount comes from the area's row and not from the member's record, as StartTrain notes
    // none.
    const std::string& awardText = m_Area.Intensify_->TrainAwardExp;
    const std::int64_t exp = ToInt(awardText);
    GetGoodsAwardsOperation::PutInBag({DefaultGoods(GoodsIDs::kExp, exp)});
    // The message shows the table's text as written, so an award of 500 reads as the icon followed
    // by x500.
    if (showMessage)
        TellPlayer(ToSpriteText(GoodsResNameString::RES_ICON_EXP) + " x" + awardText);
    member.TrainInfo.trainTargetType.clear();
    member.TrainInfo.hasAwardsInAreaType.clear();
    // TrainCD is a separate wait from the TrainInfo one tested above.
    member.TrainCD.CompleteTimestamp = 0;
    GameDataManager::TeamMemberUserData().SaveData();
    GameDataManager::ESportsUserData().SaveData();
    // Sent last, when the experience is paid and the notes are cleared, so a listener does not
    // find the training still on the record.
    MEventCentre::Broadcast(MEventType::OnESportsMemberTrainComplete,
                            OnESportsMemberTrainCompleteArgs{
                                .MemberID = member.ID, .AreaType = m_AreaType, .expAwardsCount = exp});
    return true;
}

} // namespace quorin
