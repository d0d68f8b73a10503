#include "esports/moba/model/MOBAModel.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/esports/TeamMemberCfgs.h"
#include "config/moba/NewMOBAGameSettings.h"
#include "config/moba/NewMOBALadderEnemyCfgs.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/text/Conversions.h"
#include "engine/base/Format.h"
#include "engine/base/Saturate.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "save/records/esports/TeamMemberUserData.h"
#include "save/records/profile/UserDataModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace quorin {

namespace {

constexpr float kSlowestEnemy = 0.7f;
constexpr float kCombatPerStep = 100;
constexpr float kSpeedPerStep = 0.05f;
constexpr float kLadderPointsPerStep = 3000;
constexpr const char* kTag = "电竞游戏";
/// Enough ticks for the slowest race the tables allow; a race that would need more is taken as it stands.
constexpr int kMostTicksAhead = 200000;

/// Late in the last turn, the side ahead is being caught: the commentary tells of the chase.
constexpr std::array kBlueCatchingUp{"Commentary_Turn3_BlueCatching_1", "Commentary_Turn3_BlueCatching_2",
                                     "Commentary_Turn3_BlueCatching_3", "Commentary_Turn3_BlueCatching_4",
                                     "Commentary_Turn3_BlueCatching_5"};
constexpr std::array kRedCatchingUp{"Commentary_Turn3_RedCatching_1", "Commentary_Turn3_RedCatching_2",
                                    "Commentary_Turn3_RedCatching_3", "Commentary_Turn3_RedCatching_4",
                                    "Commentary_Turn3_RedCatching_5"};

/// Below the floor gives the floor; otherwise at most the ceiling, even a ceiling below the floor.
float ClampSpeed(float value, float ceiling) {
    return value < kSlowestEnemy ? kSlowestEnemy : std::min(value, ceiling);
}

bool IsRunningTurn(MOBAGameTurnState turn) {
    return turn == MOBAGameTurnState::Turn1_Running || turn == MOBAGameTurnState::Turn2_Running ||
           turn == MOBAGameTurnState::Turn3_Running;
}

int RuneLevel(const MOBAUserData& runes, MOBARuneEnum type) {
    return runes.GetLevel(type);
}

/// A divisor of 0 in the table must not turn the degree into NaN.
float ClampDegree(float value) {
    if (std::isnan(value) || value < 0)
        return 0;
    return std::min(value, 1.0f);
}

} // namespace

MOBAGameTyep MOBAModel::GetCurrentGameType() const {
    if (matchingID.empty())
        return ladderEnemy ? GameTyep::Ladder : GameTyep::Nil;
    return isPractice() ? GameTyep::Practice : GameTyep::Normal;
}

bool MOBAModel::isPractice() const {
    return GameDataManager::ESportsMatchUserData().isPractice;
}

void MOBAModel::ResetBeforeStart() {
    MResetParamsCommon();
}

void MOBAModel::ResetBeforeStart_Normal(std::string matchID) {
    matchingID = std::move(matchID);
    ladderEnemy = nullptr;
    m_AwardMul = 0;
    MResetParamsCommon();
    MInitNormalSpeed();
}

void MOBAModel::ResetBeforeStart_Ladder(MOBALadderPerson enemy, float awardMul) {
    matchingID.clear();
    ladderEnemy = std::move(enemy);
    m_AwardMul = awardMul;
    MResetParamsCommon();
    MInitLadderSpeed();
}

void MOBAModel::MResetParamsCommon() {
    redProgress.Set(0);
    blueProgress.Set(0);
    gameTurn.Set(GameTurnState::Nil);
    isGameRunning.Set(true);
    tacticsResult = GameTacticsResult::Nil;
    turnOutcomes.clear();
    QteTypePool = {MOBARuneEnum::operation, MOBARuneEnum::support, MOBARuneEnum::consciousness,
                   MOBARuneEnum::coordination};
    ladderEnemyInPop.clear();
    saidCommentary.clear();
    // A match that starts after Monday's midnight belongs to the new season, whichever screen opened it.
    CheckAndRefreshSeasonIfNeed();
}

float MOBAModel::TopMoveParam(std::size_t index) {
    const std::vector<std::string>& params = GetGameSettings().TopMovePararms;
    return index < params.size() ? ToFloat(params[index]) : 0.0f;
}

void MOBAModel::MInitNormalSpeed() {
    const ESportsMatchCfg_Matches* stage = GetMOBAMatchByType();
    if (!stage) {
        LLog::e(kTag, "普通赛 初始化移动速度失败,无法获取比赛信息");
        return;
    }
    const auto ours = static_cast<float>(GetBattlePointTotal());
    const auto theirs = static_cast<float>(stage->EnemyCombat);
    const float c = (theirs - ours) / kCombatPerStep * kSpeedPerStep + 1.0f;
    const float base = TopMoveParam(0);
    m_CurrentFinalySpeedLimit = kNoSpeedLimit;
    m_TopMoveWinnerMul = TopMoveParam(1);
    m_PlayerMoveBaseMul = base;
    m_EnemyMoveBaseMul = base * (c < kSlowestEnemy ? kSlowestEnemy : std::min(c, TopMoveParam(2)));
}

void MOBAModel::MInitLadderSpeed() {
    if (!ladderEnemy) {
        LLog::e(kTag, "天梯赛 初始化移动速度失败,ladderEnemy不存在");
        return;
    }
    m_TopMoveWinnerMul = TopMoveParam(3);
    m_CurrentFinalySpeedLimit = TopMoveParam(5);
    const float base = TopMoveParam(0);
    const float ceiling = TopMoveParam(4);
    const std::int64_t lead = GetBattlePointTotal() - ladderEnemy->battlePoint;
    // The lead counts in whole and part steps of 3000.
    if (lead >= 0) {
        m_PlayerMoveBaseMul =
            base * ClampSpeed(static_cast<float>(lead) / kLadderPointsPerStep + 1.0f, ceiling);
        m_EnemyMoveBaseMul = base;
    } else {
        m_EnemyMoveBaseMul =
            base * ClampSpeed(static_cast<float>(-lead) / kLadderPointsPerStep + 1.0f, ceiling);
        m_PlayerMoveBaseMul = base;
    }
}

float MOBAModel::PlayerSpeed() const {
    return tacticsResult == GameTacticsResult::PlayerWin ? m_PlayerMoveBaseMul * m_TopMoveWinnerMul
                                                         : m_PlayerMoveBaseMul;
}

float MOBAModel::EnemySpeed() const {
    return tacticsResult == GameTacticsResult::EnemyWin ? m_EnemyMoveBaseMul * m_TopMoveWinnerMul
                                                        : m_EnemyMoveBaseMul;
}

void MOBAModel::AddProgress(float moveTimeBase) {
    if (!isGameRunning.Get())
        return;
    if (gameTurn.Get() == GameTurnState::Nil)
        gameTurn.Set(GameTurnState::Turn1_Tactics);
    const float player = PlayerSpeed();
    const float enemy = EnemySpeed();
    if (IsRunningTurn(gameTurn.Get())) {
        const float limit = m_CurrentFinalySpeedLimit;
        blueProgress.Set(blueProgress.Get() + std::min(limit, player) * moveTimeBase);
        redProgress.Set(redProgress.Get() + std::min(limit, enemy) * moveTimeBase);
        if (DevelopeGameSettings::InEffect()._isMOBAGameGod)
            blueProgress.Set(blueProgress.Get() + 2 * enemy * moveTimeBase);
    }
    MCheckProgress();
}

void MOBAModel::MCheckProgress() {
    const float bigger = GerBiggerProgressNow();
    switch (gameTurn.Get()) {
    case GameTurnState::Turn1_Running:
        if (bigger >= kTurn2Progress)
            gameTurn.Set(GameTurnState::Turn2_Tactics);
        break;
    case GameTurnState::Turn2_Running:
        if (bigger >= kTurn3Progress)
            gameTurn.Set(GameTurnState::Turn3_Tactics);
        break;
    case GameTurnState::Turn3_Running:
        if (bigger >= kEndProgress)
            onProgressFull();
        break;
    default:
        break;
    }
}

float MOBAModel::GerBiggerProgressNow() const {
    return std::max(redProgress.Get(), blueProgress.Get());
}

bool MOBAModel::GetIfBlueProgressBigger() const {
    return blueProgress.Get() >= redProgress.Get();
}

bool MOBAModel::GetIfBlueFinishesAhead() const {
    const bool blueAhead = GetIfBlueProgressBigger();
    if (gameTurn.Get() != GameTurnState::Turn3_Running || !isGameRunning.Get())
        return blueAhead;
    // The race's own sums, tick by tick, so that the answer is the race's to the last rounding.
    const float limit = m_CurrentFinalySpeedLimit;
    const float enemySpeed = EnemySpeed();
    const float blueStep = std::min(limit, PlayerSpeed()) * kMoveTimeBase;
    const float redStep = std::min(limit, enemySpeed) * kMoveTimeBase;
    const float godStep =
        DevelopeGameSettings::InEffect()._isMOBAGameGod ? 2 * enemySpeed * kMoveTimeBase : 0;
    if (blueStep + godStep <= 0 && redStep <= 0)
        return blueAhead;
    float blue = blueProgress.Get();
    float red = redProgress.Get();
    for (int tick = 0; tick < kMostTicksAhead && std::max(blue, red) < kEndProgress; ++tick) {
        blue = blue + blueStep;
        red = red + redStep;
        if (godStep > 0)
            blue = blue + godStep;
    }
    return blue >= red;
}

MOBATeamColorEnum MOBAModel::GetCommentarySide() const {
    return GetIfBlueFinishesAhead() ? MOBATeamColorEnum::Blue : MOBATeamColorEnum::Red;
}

std::string MOBAModel::GetRandTextByGameTurn() {
    const NewMOBAGameSetting& settings = GetGameSettings();
    const bool blue = GetIfBlueProgressBigger();
    std::vector<std::string> chase;
    const std::vector<std::string>* lines = nullptr;
    switch (gameTurn.Get()) {
    case GameTurnState::Turn1_Running:
        lines = blue ? &settings.MOBATextBoradTurn1Blue : &settings.MOBATextBoradTurn1Red;
        break;
    case GameTurnState::Turn2_Running:
        lines = blue ? &settings.MOBATextBoradTurn2Blue : &settings.MOBATextBoradTurn2Red;
        break;
    case GameTurnState::Turn3_Running:
        if (const bool winner = GetIfBlueFinishesAhead(); winner != blue) {
            // "Victory is in sight!" from a side that is about to be passed would be taken back by the
            // result.
            for (const char* id : winner ? std::span<const char* const>(kBlueCatchingUp)
                                         : std::span<const char* const>(kRedCatchingUp))
                chase.emplace_back(id);
            lines = &chase;
        } else {
            lines = blue ? &settings.MOBATextBoradTurn3Blue : &settings.MOBATextBoradTurn3Red;
        }
        break;
    default:
        return {};
    }
    // A line tells of a moment of this match ("the first kill is ours"), so none is said twice in one match;
    // once the turn's lines for the side ahead are all said, the commentator waits.
    std::vector<std::string> unsaid;
    for (const std::string& id : *lines)
        if (std::ranges::find(saidCommentary, id) == saidCommentary.end())
            unsaid.push_back(id);
    if (unsaid.empty())
        return {};
    const std::string& id = GetRandElement(unsaid);
    saidCommentary.push_back(id);
    return ToLanguage(id);
}

std::string MOBAModel::GetDefeatReason() const {
    std::string games;
    for (const MOBATurnOutcome& outcome : turnOutcomes) {
        if (outcome.result != GameTacticsResult::EnemyWin)
            continue;
        if (!games.empty())
            games += ToLanguage("UI_MOBA_ListSeparator");
        games += Format(ToLanguage("UI_MOBA_LostGame_Format2"), ToLanguage(outcome.game), outcome.turn);
    }
    if (!games.empty())
        return Format(ToLanguage("UI_MOBA_LostGames_Format1"), games);
    // No game went their way: their team was the faster one from the start.
    std::int64_t theirs = 0;
    if (ladderEnemy)
        theirs = ladderEnemy->battlePoint;
    else if (const ESportsMatchCfg_Matches* stage = GetMOBAMatchByType())
        theirs = stage->EnemyCombat;
    return Format(ToLanguage("UI_MOBA_LostPace_Format2"), theirs, GetBattlePointTotal());
}

std::string MOBAModel::GetLadderFirstEventLan(MOBARuneEnum type) const {
    const NewMOBAGameSetting& settings = GetGameSettings();
    const std::vector<std::string>* lines = nullptr;
    switch (type) {
    case MOBARuneEnum::operation:
        lines = &settings.LadderOperationLanID;
        break;
    case MOBARuneEnum::support:
        lines = &settings.LadderSupportLanID;
        break;
    case MOBARuneEnum::consciousness:
        lines = &settings.LadderConsciousnessLanID;
        break;
    case MOBARuneEnum::coordination:
        lines = &settings.LadderCoordinationLanID;
        break;
    }
    if (!lines || lines->empty())
        return {};
    return ToLanguage(GetRandElement(*lines));
}

float MOBAModel::GetQteDifficultyReleaseDegree(MOBARuneEnum qteType) const {
    const float overwrite = DevelopeGameSettings::InEffect()._overwriteMOBALadderDegreeRelease;
    if (overwrite != static_cast<float>(DevelopeGameSettings::kNoOverride))
        return overwrite;
    switch (GetCurrentGameType()) {
    case GameTyep::Normal:
    case GameTyep::Practice: {
        const ESportsMatchCfg_Matches* stage = GetMOBAMatchByType();
        if (!stage)
            return 0;
        const float lead = static_cast<float>(GetBattlePointTotal()) - static_cast<float>(stage->EnemyCombat);
        return ClampDegree(lead / ToFloat(stage->DegreeParams1) + ToFloat(stage->DegreeParams2));
    }
    case GameTyep::Ladder: {
        const NewMOBALadderEnemyCfg* row = ladderEnemy ? GetEnemyConfigByRank(ladderEnemy->rank) : nullptr;
        if (!row)
            return 0;
        if (static_cast<int>(qteType) < 0 || static_cast<int>(qteType) > 3)
            return 1;
        const int lead =
            RuneLevel(GameDataManager::MOBAUserData(), qteType) - ladderEnemy->GetAttributeByType(qteType);
        return ClampDegree(ToFloat(row->DegreeParams2) +
                           static_cast<float>(lead) / ToFloat(row->DegreeParams1));
    }
    default:
        return 0;
    }
}

std::vector<DefaultGoods> MOBAModel::GetLadderAwards(bool isWin) const {
    // An unranked player stands below every band and is paid as the bottom one.
    const NewMOBALadderEnemyCfg* row = GetEnemyConfigByRank(GameDataManager::MOBAUserData().ranking);
    const int pieces = !row ? 0 : isWin ? row->AwardDebrisCount : row->FailAwardDebrisCount;
    return {DefaultGoods("goods_mobadebris",
                         SaturatingCast<std::int64_t>(m_AwardMul * static_cast<float>(pieces)))};
}

const ESportsMatchCfg_Matches* MOBAModel::GetMOBAMatchByType() const {
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    switch (GetCurrentGameType()) {
    case GameTyep::Practice: {
        const ESportsMatchCfg* tournament =
            GameDataManager::ESportsMatchCfgs().FindConfig(record.PracticeMatcheID_);
        const int stage = record.PracticeOrderTimes_;
        if (!tournament || stage < 1 || stage > tournament->MatchesCount())
            return nullptr;
        return &tournament->Matches[static_cast<std::size_t>(stage - 1)];
    }
    case GameTyep::Normal: {
        const ESportsMatchCfg* tournament =
            GameDataManager::ESportsMatchCfgs().FindConfig(record.ExcutingMatcheID_);
        if (!tournament || tournament->Matches.empty())
            return nullptr;
        int stage = record.OrderTimes_;
        if (stage <= 0) {
            LLog::w(kTag, "==当前比赛 " + tournament->ID + " 场次已经小于最小场次,默认使用场次1");
            stage = 1;
        } else if (stage > tournament->MatchesCount()) {
            LLog::w(kTag, "==当前比赛 " + tournament->ID + " 场次已经超过最大场次,默认使用当前最大场次");
            stage = tournament->MatchesCount();
        }
        return &tournament->Matches[static_cast<std::size_t>(stage - 1)];
    }
    default:
        return nullptr;
    }
}

const ESportsMatchCfg* MOBAModel::GetMOBAConfig(const std::string& id) {
    const ESportsMatchCfg* found = GameDataManager::ESportsMatchCfgs().FindConfig(id);
    if (!found)
        LLog::e(kTag, "未能找到id=" + id + "的配置");
    return found;
}

const NewMOBAGameSetting& MOBAModel::GetGameSettings() {
    return GameDataManager::MOBAGameSetting();
}

bool MOBAModel::GetIfMatchComlete(const std::string& id) {
    return GameDataManager::ESportsMatchUserData().MatchIsWin(id);
}

bool MOBAModel::IsUnlock() {
    return GetIfMatchComlete(kLadderTournament);
}

std::int64_t MOBAModel::GetBattlePoint(const std::string& id) {
    TeamMemberUserDataArgs* member = GameDataManager::TeamMemberUserData().Find(id);
    const TeamMemberCfg* row = GameDataManager::TeamMemberCfgs().FindConfig(id);
    if (!member || !row)
        return 0;
    const TeamMemberCfg_Lvs* level = row->FindLv(member->Level);
    return level ? ToInt(level->Combat) : 0;
}

std::int64_t MOBAModel::GetBattlePointTotal() {
    // The sum is a 32-bit number; it stops at its bounds rather than wrap.
    std::int32_t total = 0;
    for (const TeamMemberUserDataArgs* member : GameDataManager::TeamMemberUserData().GetList()) {
        if (!GameDataManager::TeamMemberCfgs().FindConfig(member->ID))
            continue;
        total = SaturatingAdd(total, SaturatingCast<std::int32_t>(GetBattlePoint(member->ID)));
    }
    return total;
}

MOBALadderPerson MOBAModel::GetPlayerInifo() {
    const MOBAUserData& runes = GameDataManager::MOBAUserData();
    // The card carries the cafe's own name; a cafe not yet named goes by the team's.
    const std::string named = GameDataManager::UserDataModel().GetShownName();
    auto player = std::make_shared<MOBALadderPersonModel>(
        true, named.empty() ? ToLanguage(GetGameSettings().PlayerNameInLadderGame) : named, runes.ranking,
        GetBattlePointTotal(), runes.operation, runes.support, runes.consciousness, runes.coordination);
    player->headIcon = MOBAFactory::GetMOBALadderLevel(GetRankLevel(runes.ranking));
    return player;
}

} // namespace quorin
