#include "esports/moba/controller/MOBAController.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/base/GameRootManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "core/timers/TimerManager.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/scene/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "esports/moba/qte/IMOBAQteController.h"
#include "esports/moba/qte/MOBAEventQTEStartView.h"
#include "esports/moba/qte/MOBA_EventWinLose.h"
#include "esports/moba/tournament/ESportsMOBAGameOperations.h"
#include "esports/moba/window/Window_MOBA.h"
#include "platform/analytics/MStatistics.h"
#include "save/GameDataManager.h"
#include "save/records/daily/BaseDailyUserDatas.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "ui/popups/PopManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/views/WindowManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorin {

namespace {

constexpr Vec3 kOutOfSight{10000, 10000, 0};
constexpr float kQteFadeSeconds = 1;

} // namespace

void MOBAController::OnSingletonInit() {
    ListenToGame();
    m_Model.MOBALadderRremainTimes.onValueChanged.Add(this, [this] {
        GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainTimes =
            m_Model.MOBALadderRremainTimes.Get();
        GameDataManager::DailyUserData().SaveData();
    });
    m_Model.MOBALadderRremainAdsTimes.onValueChanged.Add(this, [this] {
        GameDataManager::DailyUserData().DailyESportsMatch_.MOBALadderRemainAdsTimes =
            m_Model.MOBALadderRremainAdsTimes.Get();
        GameDataManager::DailyUserData().SaveData();
    });
    m_Model.MOBALadderRank.onValueChanged.Add(this, &MOBAController::OnLadderRankChanged);
    m_Model.onResetLadderInGame.Add(this, [this] {
        MInitModel();
        m_Model.ladderEnemyInPop.clear();
        m_Model.RefreshEnemyInPop();
        m_PendingRankRise.reset();
    });
    if (GameLifecycle::IsGameInied())
        InitCtrl();
}

void MOBAController::ListenToGame() {
    // A restart replaces the records, so the binding is made again after every start.
    MEventCentre::AddListener(MEventType::OnGameInited_NoArgs, this, &MOBAController::InitCtrl);
    MEventCentre::AddListener(MEventType::OnDailyMissionReset, this,
                              [this](const OnDailyMissionResetArgs& args) {
                                  if (args.data == &GameDataManager::DailyUserData().DailyESportsMatch_)
                                      MInitModel();
                              });
}

void MOBAController::InitCtrl() {
    MInitModel();
    DailyESportsMatch& daily = GameDataManager::DailyUserData().DailyESportsMatch_;
    daily.onResetMOBALadder.Remove(this, &MOBAController::MInitModel);
    daily.onResetMOBALadder.Add(this, &MOBAController::MInitModel);
}

void MOBAController::MInitModel() {
    const DailyESportsMatch& daily = GameDataManager::DailyUserData().DailyESportsMatch_;
    m_Model.MOBALadderRremainTimes.SetValueNotListenter(daily.MOBALadderRemainTimes);
    m_Model.MOBALadderRremainAdsTimes.SetValueNotListenter(daily.MOBALadderRemainAdsTimes);
    m_Model.MOBALadderRank.SetValueNotListenter(GameDataManager::MOBAUserData().ranking);
}

bool MOBAController::IsPlaying() const {
    return m_Window && m_Window->IsOpen();
}

MOBATeamColorEnum MOBAController::GetCurrentFrontTeam() const {
    return m_Model.GetIfBlueProgressBigger() ? MOBATeamColorEnum::Blue : MOBATeamColorEnum::Red;
}

void MOBAController::OpenSelectPop() {
    const ESportsMatchUserData& record = GameDataManager::ESportsMatchUserData();
    if (record.IsMatching())
        PopManager::Instance().Open(PopName::Pop_ESportsInMatch);
    else
        PopManager::Instance().Open(PopName::Pop_ESportsSelectMatch);
}

void MOBAController::OpenView(std::string mobaGameID, Callback<> onComplete) {
    if (IsPlaying())
        return;
    m_CompleteCallbackThisGameLifeTime = std::move(onComplete);
    m_IsLadder = false;
    // The hall's popups and news wait from here until the player is back.
    m_HoldsTheHall = true;
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>(this, [this, mobaGameID] {
                                        OpenWindow(Callback<>(this, [this, mobaGameID] {
                                            m_Model.m_AwardMul = 0;
                                            m_Model.ResetBeforeStart_Normal(mobaGameID);
                                            MInitGame();
                                        }));
                                    }));
}

void MOBAController::OpenLadderView(MOBALadderPerson enemy, float awardMul, Callback<> onComplete) {
    if (IsPlaying())
        return;
    m_CompleteCallbackThisGameLifeTime = std::move(onComplete);
    m_IsLadder = true;
    m_HoldsTheHall = true;
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>(this, [this, enemy, awardMul] {
                                        OpenWindow(Callback<>(this, [this, enemy, awardMul] {
                                            m_Model.ResetBeforeStart_Ladder(enemy, awardMul);
                                            MInitGame();
                                        }));
                                    }));
}

void MOBAController::OpenWindow(Callback<> onOpened) {
    GameRootManager::Instance().MainViewMoveCameraOutside();
    WindowManager::Instance().LoadAndOpen<Window_MOBA>(
        WindowName::Window_MOBA, MOBAAssetbundle,
        {this, [this, onOpened](Window_MOBA& window) {
             m_Window = Ref<Window_MOBA>(&window);
             // The hall rests while the match fills the screen.
             GameViewManager::Instance().Close(GameViewName::GameView_Main);
             MAudioManager::Instance().PlayBGM("BGM_EsportsPK");
             onOpened();
         }});
}

void MOBAController::MInitGame() {
    m_Window->ResetScene();
    m_Window->ShowMatch(m_Model);
    TimerManager::Instance().AddTimerRepeat(kTickTimer, tick, {this, &MOBAController::MTick});
    m_Model.gameTurn.onValueChanged.Remove(this, &MOBAController::MOnTurnChanged);
    m_Model.gameTurn.onValueChanged.Add(this, &MOBAController::MOnTurnChanged);
    m_Model.onProgressFull.Remove(this, &MOBAController::MFinishGame);
    m_Model.onProgressFull.Add(this, &MOBAController::MFinishGame);
}

void MOBAController::MDisInitGame() {
    m_Model.onProgressFull.Remove(this, &MOBAController::MFinishGame);
    m_Model.gameTurn.onValueChanged.Remove(this, &MOBAController::MOnTurnChanged);
}

void MOBAController::MTick() {
    if (!m_Model.isGameRunning.Get())
        return;
    m_Model.AddProgress(MOBAModel::kMoveTimeBase);
    if (!m_Window)
        return;
    constexpr float kPercent = 0.01f;
    m_Window->SetProgress(m_Model.blueProgress.Get() * kPercent, m_Model.redProgress.Get() * kPercent);
    if (m_Model.showTextInterval > 0) {
        m_Model.showTextInterval -= tick;
        return;
    }
    m_Model.showTextInterval = 1;
    // Tactics phases have no commentary of their own.
    if (const std::string line = m_Model.GetRandTextByGameTurn(); !line.empty())
        m_Window->AddCommentary(line, m_Model.GetCommentarySide());
}

void MOBAController::MOnTurnChanged() {
    if (m_Window)
        m_Window->ShowTurn(m_Model);
    switch (m_Model.GetCurrentGameType()) {
    case MOBAGameTyep::Normal:
        MTurnChanged_Normal();
        break;
    case MOBAGameTyep::Practice:
        MTurnChanged_Practice();
        break;
    case MOBAGameTyep::Ladder:
        MTurnChanged_Ladder();
        break;
    default:
        break;
    }
}

void MOBAController::MTurnChanged_Normal() {
    switch (m_Model.gameTurn.Get()) {
    case MOBAGameTurnState::Turn1_Tactics:
        OpenTactics();
        break;
    case MOBAGameTurnState::Turn2_Tactics:
    case MOBAGameTurnState::Turn3_Tactics:
        MGenRandNextQTE({this, [this](bool won) {
                             MSetTacticsResult(won ? GameTacticsResult::PlayerWin
                                                   : GameTacticsResult::EnemyWin);
                         }});
        break;
    default:
        break;
    }
}

void MOBAController::MTurnChanged_Ladder() {
    if (m_Model.gameTurn.Get() == MOBAGameTurnState::Turn1_Tactics)
        OpenRuneDuel();
    else
        MTurnChanged_Normal();
}

MOBAGameTacticsResult MOBAController::MGetBattleResult(int playerAttribute, MOBARuneEnum runeType) const {
    const int enemy = m_Model.ladderEnemy ? m_Model.ladderEnemy->GetAttributeByType(runeType) : 0;
    if (playerAttribute > enemy)
        return GameTacticsResult::PlayerWin;
    return playerAttribute == enemy ? GameTacticsResult::Draw : GameTacticsResult::EnemyWin;
}

IMOBAQteController* MOBAController::MGetRandNextHandler() {
    // A rune whose game is not in yet is passed over, so that the match still runs.
    while (!m_Model.QteTypePool.empty()) {
        const std::size_t index = RandomIndex(m_Model.QteTypePool.size());
        const MOBARuneEnum rune = m_Model.QteTypePool[index];
        m_Model.QteTypePool.erase(m_Model.QteTypePool.begin() + static_cast<std::ptrdiff_t>(index));
        if (IMOBAQteController* game = MOBAFactory::GetQteByRuneType(rune)) {
            m_DrawnRune = rune;
            return game;
        }
        LLog::i("MOBA", "no quick-time game for " + EnumName(rune) + " yet, passing it over");
    }
    return nullptr;
}

void MOBAController::MGenRandNextQTE(Callback<bool> onComplete) {
    IMOBAQteController* game = MGetRandNextHandler();
    if (!game || !m_Window) {
        LLog::i("MOBA", "no quick-time game left: the turn is a draw");
        MSetTacticsResult(GameTacticsResult::Draw);
        return;
    }
    const MOBARuneEnum rune = m_DrawnRune;
    m_TurnGame = MOBAFactory::GetQteName(rune);
    const MOBAQTEInitArgs args(m_Model.GetQteDifficultyReleaseDegree(rune),
                               m_Model.GetCurrentGameType() == MOBAGameTyep::Ladder, rune,
                               MOBAModel::GetPlayerInifo(), m_Model.ladderEnemy);
    m_CurrentQte = game;
    game->OpenView(m_Window->HandleBorad()->GameSlot(), args,
                   Callback<bool>(this, [this, onComplete](bool won) {
                       m_CurrentQte = nullptr;
                       onComplete(won);
                   }));
    const Ref<Node> root = game->GetRoot();
    if (root)
        root->SetActive(false);
    MShowTemplate(rune, root, Callback<>(this, [game] { game->StartGame(); }));
}

void MOBAController::MShowTemplate(MOBARuneEnum runeType, Ref<Node> gameViewParent, Callback<> onStartGame) {
    const Ref<MOBAEventQTEStartView> board =
        m_Window ? m_Window->HandleBorad() : Ref<MOBAEventQTEStartView>();
    if (!board)
        return;
    board->SetBorad(MOBAFactory::GetIllustractionBig(runeType));
    board->Play(runeType, {this, [gameViewParent, onStartGame](MOBAQTEStartAnimState state) {
                               if (state == MOBAQTEStartAnimState::ReadyToTurn)
                                   TurnGraphicAlphaIncludeSkeleton(true, gameViewParent, kQteFadeSeconds);
                               else if (state == MOBAQTEStartAnimState::CountdownFinish)
                                   onStartGame();
                           }});
}

void MOBAController::ShowQTEEventResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType,
                                        Callback<> onComplete, float prevDelay) {
    // On the window, so that it ends with the match.
    if (!m_Window) {
        onComplete();
        return;
    }
    m_Window->StartRoutine(QteResult(std::move(root), isSuc, runeType, std::move(onComplete), prevDelay));
}

Routine MOBAController::QteResult(Ref<Node> root, bool isSuc, MOBARuneEnum runeType, Callback<> onComplete,
                                  float prevDelay) {
    co_await WaitSeconds(prevDelay);
    if (!root)
        co_return;
    const Ref<MOBA_EventWinLose> banner =
        MOBAFactory::CreateFromTemplate<MOBA_EventWinLose>("MOBA_EventWinLose", root);
    if (!banner) {
        onComplete();
        co_return;
    }
    if (m_CurrentQte)
        m_CurrentQte->OnResultBannerShown();
    const auto complete = std::make_shared<bool>(false);
    banner->PlayResultAnim(isSuc, runeType, {this, [root, complete](MOBAEventWinLoseState state) {
                                                 if (state == MOBAEventWinLoseState::MakeSure)
                                                     TurnGraphicAlphaIncludeSkeleton(false, root,
                                                                                     kQteFadeSeconds);
                                                 else
                                                     *complete = true;
                                             }});
    co_await WaitUntil([complete, banner] { return *complete || !banner; });
    if (banner)
        banner->GetNode().Destroy();
    onComplete();
}

void MOBAController::TurnGraphicAlphaIncludeSkeleton(bool isOn, Ref<Node> root, float turnTime) {
    if (!root)
        return;
    const Vec3 rest = root->GetLocalPosition();
    if (!root->IsActive()) {
        root->SetLocalPosition(kOutOfSight);
        root->SetActive(true);
    }
    struct Shade {
        Ref<Drawable> drawable;
        Color colour;
    };
    std::vector<Shade> shades;
    for (const Ref<Drawable>& drawable : root->GetAllInChildren<Drawable>(Search::All))
        shades.push_back({drawable, drawable->GetColor()});
    const auto paint = [shades](float value) {
        const float t = std::clamp(value, 0.0f, 1.0f);
        for (const Shade& shade : shades) {
            if (!shade.drawable)
                continue;
            const Color& c = shade.colour;
            shade.drawable->SetColor({1 + (c.r - 1) * t, 1 + (c.g - 1) * t, 1 + (c.b - 1) * t, c.a * t});
        }
    };
    paint(isOn ? 0.0f : 1.0f);
    Tweens::Float(*root, isOn ? 0.0f : 1.0f, isOn ? 1.0f : 0.0f, turnTime, Callback<float>::Unowned(paint))
        .SetEase(Ease::Linear)
        .OnStart(Callback<>::Unowned([root, rest] {
            if (root)
                root->SetLocalPosition(rest);
        }));
}

void MOBAController::MSetTacticsResult(GameTacticsResult result) {
    if (DevelopeGameSettings::InEffect()._isMOBAGameTacticsGod)
        result = GameTacticsResult::PlayerWin;
    if (m_Window)
        m_Window->HandleBorad()->Hide();
    m_Model.tacticsResult = result;
    const MOBAGameTurnState turn = m_Model.gameTurn.Get();
    const int turnNumber = turn == MOBAGameTurnState::Turn1_Tactics   ? 1
                           : turn == MOBAGameTurnState::Turn2_Tactics ? 2
                           : turn == MOBAGameTurnState::Turn3_Tactics ? 3
                                                                      : 0;
    if (turnNumber > 0)
        m_Model.turnOutcomes.push_back({turnNumber, std::exchange(m_TurnGame, {}), result});
    if (m_Window) {
        m_Window->SetAccel(result);
        const char* line = result == GameTacticsResult::EnemyWin ? "战术失败"
                           : result == GameTacticsResult::Draw   ? "平局"
                                                                 : "战术胜利";
        m_Window->AddCommentary(ToLanguage(line),
                                result == GameTacticsResult::EnemyWin    ? MOBATeamColorEnum::Red
                                : result == GameTacticsResult::PlayerWin ? MOBATeamColorEnum::Blue
                                                                         : MOBATeamColorEnum::Nil);
    }
    switch (m_Model.gameTurn.Get()) {
    case MOBAGameTurnState::Turn1_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn1_Running);
        break;
    case MOBAGameTurnState::Turn2_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn2_Running);
        break;
    case MOBAGameTurnState::Turn3_Tactics:
        m_Model.gameTurn.Set(MOBAGameTurnState::Turn3_Running);
        break;
    default:
        break;
    }
}

} // namespace quorin
