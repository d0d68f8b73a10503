#include "characters/services/UseGoodsRealize_ReleaseTrainTime.h"

#include "config/esports/GoodsAffectInESportsCfgs.h"
#include "core/log/LLog.h"
#include "core/text/Conversions.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

constexpr const char* kTag = "使用道具";

} // namespace

UseGoodsRealize_ReleaseTrainTime::UseGoodsRealize_ReleaseTrainTime(std::string itemID)
    : m_ItemID(std::move(itemID)), m_Item(GameDataManager::GoodsAffectInESportsCfgs().FindConfig(m_ItemID)) {
    const TrainingInProgress* training = App::Find<TrainingInProgress>();
    const auto area = training ? training->GetOpenTrainingArea() : std::nullopt;
    if (!area) {
        LLog::w(kTag, "弹窗未打开但是尝试使用道具");
        return;
    }
    m_Type = *area;
    if (m_Type == ESportsAreaTypeEnum::Nil)
        LLog::w(kTag, "选择窗口类型为 nil");
}

bool UseGoodsRealize_ReleaseTrainTime::CanUse() {
    const TrainingInProgress* training = App::Find<TrainingInProgress>();
    if (training && m_Type != ESportsAreaTypeEnum::Nil && training->HasTrainee(m_Type))
        return true;
    if (showMessage)
        TellPlayer("Msg_ESportsTrain_NoneMember");
    return false;
}

bool UseGoodsRealize_ReleaseTrainTime::Use() {
    if (!m_Item || !CanUse())
        return false;
    return App::Find<TrainingInProgress>()->ShortenTraining(m_Type, ToLong(m_Item->ReduceTrainTime));
}

} // namespace quorin
