/*
 * Runs the benchmark: each recorded part rolls a score, the sum is saved, and five rivals are
 * rolled from the tier that the member count selects. The sum against the tier's average decides
 * the penalty, which PCComponentController refreshes during the run by asking back here. A flag
 * keeps that question from starting another run.
 */
#include "hall/hardware/PCRunScoreController.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Saturate.h"
#include "hall/hardware/PCComponentController.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"

#include <algorithm>

namespace quorin {

namespace {

std::int64_t RollRivalScore(const std::vector<std::string>& bounds) {
    // The bounds are text, and a list with fewer than two throws. Rolling in float means that
    // scores above 16,777,216 are not exact to the unit.
    return SaturatingCast<std::int64_t>(
        RandomRange(static_cast<float>(ToLong(bounds.at(0))), static_cast<float>(ToLong(bounds.at(1)))));
}

} // namespace

std::int64_t PCRunScoreController::GetMyScore() const {
    return GameDataManager::PcComponentUserData().RunScore;
}

std::int64_t PCRunScoreController::GetTotalScore() {
    // The update asks for the score in turn, which is still 0 if no part scores.
    if (GetMyScore() <= 0 && !m_IsUpdating)
        UpdateScore();
    return GetMyScore();
}

std::int64_t PCRunScoreController::GetTotalScore(PCComponentTypeEnum type) const {
    const PcComponentCfg* model =
        GameDataManager::PcComponentCfgs().Find(type, PCComponentController::Instance().GetLevel(type));
    if (!model)
        return 0;
    // One entry is a fixed score and two are the bounds of a roll; a list of another length scores
    // 0.
    const std::vector<std::string>& range = model->ScoreRange;
    if (range.size() == 1)
        return ToInt(range[0]);
    return range.size() == 2 ? RandomRange(ToInt(range[0]), ToInt(range[1])) : 0;
}

const PcComponentScoreCfg* PCRunScoreController::GetCurrentScoreCfg() const {
    return GameDataManager::PcComponentScoreCfgs().FindByVIP(GoodsBagUtility::VIP().GetGoodsCount());
}

int PCRunScoreController::GetAverageScore() const {
    const PcComponentScoreCfg* tier = GetCurrentScoreCfg();
    return tier ? tier->Score : 0;
}

bool PCRunScoreController::GetIsDeBuff() {
    // Without a tier there is no penalty, and the benchmark is not started either. A score equal
    // to the average is good enough: at an average of 500, 499 is penalised and 500 is not.
    return GetCurrentScoreCfg() && GetTotalScore() < GetAverageScore();
}

void PCRunScoreController::SetUpdateTargetsScore() const {
    // Without a tier the previous rivals stay.
    if (const PcComponentScoreCfg* tier = GetCurrentScoreCfg())
        GameDataManager::PcComponentUserData().targetsScore = {
            RollRivalScore(tier->TargetScore1), RollRivalScore(tier->TargetScore2),
            RollRivalScore(tier->TargetScore3), RollRivalScore(tier->TargetScore4),
            RollRivalScore(tier->TargetScore5)};
}

std::vector<std::int64_t> PCRunScoreController::GetTargetsRankScore() const {
    return GameDataManager::PcComponentUserData().targetsScore;
}

int PCRunScoreController::GetPlayerRankIndex() const {
    const std::vector<std::int64_t> rivals = GetTargetsRankScore();
    // Counts the rivals before the first one that the player equals or beats, so the list must run
    // from high to low; it is not sorted here. With 900, 700, 500, 300, 100 and a score of 500 the
    // index is 2, and with a score of 50 it is 5.
    const auto beaten = std::ranges::find_if(rivals, [this](auto rival) { return GetMyScore() >= rival; });
    return static_cast<int>(beaten - rivals.begin());
}

void PCRunScoreController::UpdateScore() {
    PcComponentUserData& record = GameDataManager::PcComponentUserData();
    record.RunScore = 0;
    for (const auto& part : record.PCComponents)
        record.RunScore += GetTotalScore(part.first);
    // Rolled before the save below, so that the score and its rivals are stored together.
    SetUpdateTargetsScore();

    // Stays set until the listeners have run, since one that asks for the total while it is 0
    // would start the run again.
    m_IsUpdating = true;
    PCComponentController::Instance().UpdatePcComponentBuff();
    record.SaveData();
    onScoreUpdate();
    m_IsUpdating = false;
}

} // namespace quorin
