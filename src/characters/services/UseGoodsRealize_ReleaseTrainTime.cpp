/*
 * Applies a time-cutting item to the training area whose page is open when the object is made. The
 * constructor fixes the item's row and the area, CanUse tests that area and explains a refusal,
 * and Use tests again before it cuts the time.
 */
#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"

#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"
#include "save/models/ESportsTeamMemberTrainModel.h"

namespace quorin {

namespace {

constexpr const char* kTag = "使用道具";

} // namespace

// `m_ItemID` has to stay declared before `m_Item`, whose lookup reads it.
UseGoodsRealize_ReleaseTrainTime::UseGoodsRealize_ReleaseTrainTime(std::string itemID)
    : m_ItemID(std::move(itemID)), m_Item(GameDataManager::GoodsAffectInESportsCfgs().FindConfig(m_ItemID)) {
    const OpenTrainingArea* page = App::Find<OpenTrainingArea>();
    const auto area = page ? page->GetOpenTrainingArea() : std::nullopt;
    if (!area) {
        LLog::w(kTag, "弹窗未打开但是尝试使用道具");
        return;
    }
    m_Type = *area;
    if (m_Type == ESportsAreaTypeEnum::Nil)
        LLog::w(kTag, "选择窗口类型为 nil");
}

bool UseGoodsRealize_ReleaseTrainTime::CanUse() {
    // A training that is over has no time left to cut: the item would be spent for nothing.
    if (ESportsTeamMemberTrainModel::GetCanReleaseTrainTime(m_Type))
        return true;
    // No member in the area gives the first message; a member whose training cannot be cut gives
    // the second.
    if (showMessage)
        TellPlayer(ESportsTeamMemberTrainModel::GetUsingMemberID(m_Type).empty()
                       ? "Msg_ESportsTrain_NoneMember"
                       : "Msg_ESportsTrain_AlreadyOver");
    return false;
}

bool UseGoodsRealize_ReleaseTrainTime::Use() {
    // An item without a row is refused silently, before CanUse can show a message.
    if (!m_Item || !CanUse())
        return false;
    ESportsTeamMemberTrainModel::ReleaseTrainTime(m_Type, ToInt(m_Item->ReduceTrainTime));
    return true;
}

} // namespace quorin
