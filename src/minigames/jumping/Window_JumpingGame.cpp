/*
 * Draws the box jumper and feeds it taps and frame time, leaving the rules to the controller's
 * model. BeginPlay clears the last play, resets the model, hooks up quit, taps and the tick, then
 * opens the start panel; StartPlay sets the model running and draws the first box. From then on
 * MTick steps the model, moves the drawings to match and shows what the outcome reports. Death, a
 * win and quitting all lead to FinishGame, which opens the result panel, and OnDisable removes the
 * tap and quit handlers.
 */
#include "minigames/jumping/Window_JumpingGame.h"

#include "config/vip/VipGameCfgs.h"
#include "core/audio/MAudioManager.h"
#include "core/device/DevelopeGameSettings.h"
#include "core/input/InputManager.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "minigames/framework/MiniGameFactory.h"
#include "minigames/framework/MiniGameHud.h"
#include "minigames/framework/PressOnAPopup.h"
#include "minigames/jumping/JumpingGameController.h"
#include "save/GameDataManager.h"
#include "ui/root/UIManager.h"

#include <cmath>

namespace quorin {

REGISTER_COMPONENT(Window_JumpingGame)

namespace {

constexpr const char* kGameID = JumpingGameController::kGameID;
using Action = JumpingGameModel::PlayerAction;
constexpr float kScrollSeconds = 0.5f;
constexpr float kRodSeconds = 0.8f;
constexpr float kPerfectSeconds = 2;
constexpr float kCoinPickSeconds = 1;
// Measured from his feet: with a jumper 110 tall, the text starts 40 above him.
constexpr float kScoreAbove = 150;

} // namespace

JumpingGameModel& Window_JumpingGame::Model() const {
    return JumpingGameController::Instance().Model();
}

void Window_JumpingGame::BeginPlay() {
    ResetGameView();
    const VipGameCfg* row = GameDataManager::VipGameCfgs().FindConfig(kGameID);
    Model().ResetBeforeGameStart(row, MiniGameController::GetDefaultLotteryAmount(kGameID),
                                 GetNode().GetSize().x, MiniGameController::GetVipCoinsBonusConfig(kGameID));
    // Needs the model already reset, as ShowPlayer places him by its map width and player height.
    CreatePlayer();
    m_Hud->SetTitle(row ? row->Name : std::string());
    m_Hud->SetQuitVisible(true);
    m_Hud->SetHint(ToLanguage("JumpingGame_Hint"));
    m_Hud->onQuit.Add(this, &Window_JumpingGame::OnQuit);
    // Taps and ticks are connected from here, but do nothing until StartPlay sets the model
    // running.
    InputManager::Instance().onClick.Add(this, &Window_JumpingGame::MOnClick);
    TimerManager::Instance().AddTimerRepeat(JumpingGameController::kTickName, JumpingGameController::tick,
                                            {this, &Window_JumpingGame::MTick});
    RefreshHud();
    MiniGameController::OpenStartPanel(kGameID, GetNode(), {this, &Window_JumpingGame::StartPlay});
}

void Window_JumpingGame::StartPlay() {
    Model().StartRunning();
    // StartRunning sends the first box outside a tick, so no TickOutcome reports it and it is
    // drawn here.
    if (!Model().AllBoxes().empty())
        CreateBox(Model().AllBoxes().front());
}

void Window_JumpingGame::OnDisable() {
    WindowBase::OnDisable();
    InputManager::Instance().onClick.Remove(this, &Window_JumpingGame::MOnClick);
    m_Hud->onQuit.Remove(this, &Window_JumpingGame::OnQuit);
    // Closed from outside the game, the play ends with its window.
    JumpingGameController::Instance().CloseView();
}

void Window_JumpingGame::ResetGameView() {
    TimerManager::Instance().Destroy(JumpingGameController::kTickName);
    if (m_PlayerInstance)
        m_PlayerInstance->Destroy();
    m_PlayerInstance = {};
    for (const Ref<Node>& parent : {m_BoxParent, m_EffectParent})
        for (const Ref<Node>& child : parent->GetChildren())
            child->Destroy();
    m_CreatedBoxList.clear();
    // A scroll still under way would go on moving the map after it is put back at zero.
    Tweens::KillAll(*m_Map);
    Tweens::KillAll(*m_MapBackground);
    m_Map->SetAnchoredPosition({0, 0});
    m_MapBackground->SetAnchoredPosition({0, 0});
    m_IsJumping = false;
}

void Window_JumpingGame::CreatePlayer() {
    m_PlayerInstance = App::Get<Assets>().GetTemplate(m_PlayerPrefab).Instantiate(m_PlayerParent);
    // The model is Idle after its reset, so with the same action here ShowPlayer sets just the
    // position, and the idle clip is started separately.
    m_ShownAction = Action::Idle;
    m_IsJumping = false;
    ShowPlayer();
    PlayPlayer("JumpingGame_Character_Idle");
}

void Window_JumpingGame::PlayPlayer(const std::string& clip) {
    if (!m_PlayerInstance)
        return;
    if (const Ref<Animator> look = m_PlayerInstance->Get<Animator>())
        look->Play(clip, 0, 0);
}

void Window_JumpingGame::ShowPlayer() {
    if (!m_PlayerInstance)
        return;
    const JumpingGameModel& model = Model();
    m_PlayerInstance->SetAnchoredPosition({model.MapWidth() / 2, model.playerHeight.Get()});
    const Action action = model.playerAction.Get();
    // The position follows the model on every call, but the clip changes with the action alone, or
    // it would restart every frame.
    if (action == m_ShownAction)
        return;
    m_ShownAction = action;
    const Vec2 scale = m_PlayerInstance->GetScale();
    switch (action) {
    case Action::Idle:
        // Idle after a jump is a landing, on a box or back where he started; m_IsJumping remembers
        // the jump through JumpingDown.
        PlayPlayer(m_IsJumping ? "JumpingGame_Character_Landing" : "JumpingGame_Character_Idle");
        m_IsJumping = false;
        break;
    case Action::JumpingUp:
        m_IsJumping = true;
        PlayPlayer("JumpingGame_Character_Jump");
        break;
    case Action::JumpingDown:
        break;
    case Action::DeadToLeft:
    case Action::DeadToRight:
        // Drawn facing left, he turns to the box that knocked him over.
        m_PlayerInstance->SetScale(
            {action == Action::DeadToLeft ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
        PlayPlayer("JumpingGame_Character_Dead");
        break;
    }
}

void Window_JumpingGame::CreateBox(const std::shared_ptr<JumpingGameModel::Box>& box) {
    const TemplateName& look = box->boxIsLeft ? m_BoxFromLeft : m_BoxFromRight;
    Node& root = App::Get<Assets>().GetTemplate(look).Instantiate(m_BoxParent);
    // The root holds the height and its Offset child the slide, so both box templates need a node
    // of that name. Later ticks move just the child.
    root.SetAnchoredPosition({0, box->y});
    // Each box in front of the one below it, so that its arm passes over the stack.
    BoxView view{.box = box, .root = root, .offset = root.Find("Offset")};
    view.offset->SetAnchoredPosition({box->x.Get(), 0});
    if (const Ref<Node> coin = view.offset->FindDescendant("Coin")) {
        coin->SetActive(box->hasCoin);
        if (const Ref<Animator> spin = coin->Get<Animator>(); spin && box->hasCoin)
            spin->Play("ArcherGame_Coin_Idle");
    }
    if (const Ref<Node> pc = view.offset->FindDescendant("Monitor"))
        if (const Ref<Animator> screen = pc->Get<Animator>())
            screen->Play("JumpingGame_Monitor_Idle", 0, 0);
    m_CreatedBoxList.push_back(view);
}

// MJump comes last in the test because it starts the jump, and a popup's press must not get that
// far. It refuses a tap in mid-air, which then makes no sound.
void Window_JumpingGame::MOnClick() {
    // A press on a popup over the round, such as a new guest's card, is the popup's.
    if (!IsOpen() || PressLandedOnAPopup() || !Model().MJump())
        return;
    MAudioManager::Instance().PlaySound("SoundEffect_JumpingGame_Jump");
    ShowPlayer();
}

void Window_JumpingGame::MTick() {
    if (!IsOpen())
        return;
    JumpingGameModel& model = Model();
    if (!model.isGameRunning.Get())
        return;
    const JumpingGameModel::TickOutcome outcome =
        model.MTick(FrameClock::Instance().DeltaTime(), DevelopeGameSettings::InEffect()._jumpingGameGodMode);
    for (BoxView& view : m_CreatedBoxList) {
        if (!view.offset)
            continue;
        view.offset->SetAnchoredPosition({view.box->x.Get(), 0});
        // hasFixed stays true once set, so fixedShown keeps the arm's tween from starting again on
        // the next tick. On a map 640 wide, an arm from the left moves by -1280.
        if (view.box->hasFixed.Get() && !view.fixedShown) {
            view.fixedShown = true;
            // The arm lets go and slides back out the way it came.
            if (const Ref<Node> rod = view.offset->FindDescendant("PullRod")) {
                const float away = 2 * model.MapWidth() * (view.box->boxIsLeft ? -1.0f : 1.0f);
                Tweens::MoveAnchoredX(*rod, rod->GetAnchoredPosition().x + away, kRodSeconds);
            }
        }
    }
    if (outcome.landed)
        ShowLanding(outcome);
    // A box can be set down without a landing, when it reaches the middle under a jumper still in
    // the air, so the new box and the scroll depend on sentBox.
    if (outcome.sentBox >= 0) {
        CreateBox(model.AllBoxes().back());
        MScrollMap(model.mapScrollHeight.Get());
    } else if (outcome.landed && outcome.won) {
        // The winning landing sends no box, so the last scroll needs a case of its own.
        MScrollMap(model.mapScrollHeight.Get());
    }
    ShowPlayer();
    RefreshHud();
    // The end comes after the drawing, so that the fall or the last landing and the final counts
    // show before the result panel opens.
    if (outcome.died) {
        MAudioManager::Instance().PlaySound("SoundEffect_JumpingGame_Crash");
        FinishGame();
    } else if (outcome.won) {
        FinishGame();
    }
}

void Window_JumpingGame::ShowLanding(const JumpingGameModel::TickOutcome& outcome) {
    // Found by index, not taken from the end of the list: if the box stopped before he came down
    // on it, the next one is already there.
    const auto landed = std::ranges::find_if(
        m_CreatedBoxList, [&](const BoxView& view) { return view.box->index == outcome.landing.boxIndex; });
    MAudioManager::Instance().PlaySound(outcome.landing.isCrit ? "SoundEffect_JumpingGame_Perfect"
                                                               : "SoundEffect_JumpingGame_Land");
    const int points =
        outcome.landing.isCrit ? MiniGameRules::kScorePerPerfect : MiniGameRules::kScorePerSuccess;
    const std::string text = Format("+{0}", points);
    MiniGameFactory::CreateFloatScore(
        *m_EffectParent, m_PlayerInstance->GetAnchoredPosition() + Vec2(0, kScoreAbove),
        outcome.landing.isCrit ? ToLanguage("JumpingGame_Perfect") + " " + text : text);
    if (outcome.addedSpin)
        UIManager::ShowMessageCenter("Msg_AddGame");
    if (landed == m_CreatedBoxList.end() || !landed->offset)
        return;
    Node& offset = *landed->offset;
    if (const Ref<Node> pc = offset.FindDescendant("Monitor"))
        if (const Ref<Animator> screen = pc->Get<Animator>())
            screen->Play("JumpingGame_Monitor_TurnOn", 0, 0);
    if (outcome.landing.isCrit) {
        // A child of the sliding node, so it keeps to the box; it sits 60 up, half the box's
        // height, for 2 seconds.
        Node& mark = App::Get<Assets>().GetTemplate(m_PerfectPrefab).Instantiate(offset);
        mark.SetAnchoredPosition({0, JumpingGameModel::kBoxHeight / 2});
        mark.DestroyAfter(kPerfectSeconds);
    }
    if (outcome.gotCoin) {
        MAudioManager::Instance().PlaySound("SoundEffect_MiniGames_GetGold");
        if (const Ref<Node> coin = offset.FindDescendant("Coin")) {
            if (const Ref<Animator> spin = coin->Get<Animator>())
                spin->Play("ArcherGame_Coin_Pick", 0, 0);
            coin->DestroyAfter(kCoinPickSeconds);
        }
    }
}

// Takes the whole height climbed, not a step: three boxes of 120 give 360, so the map goes to -360
// and the background, at 0.25, to -90.
void Window_JumpingGame::MScrollMap(float height) {
    Tweens::MoveAnchoredY(*m_Map, -height, kScrollSeconds);
    Tweens::MoveAnchoredY(*m_MapBackground, -height * m_BackgroundScroll, kScrollSeconds);
}

void Window_JumpingGame::OnQuit() {
    // Acts on a running play alone, so a second quit, or one during the intro, opens no result
    // panel.
    if (Model().FinishGame())
        FinishGame();
}

void Window_JumpingGame::FinishGame() {
    Model().FinishGame();
    TimerManager::Instance().Destroy(JumpingGameController::kTickName);
    m_Hud->SetQuitVisible(false);
    m_Hud->SetHint({});
    // The claim goes through the controller's singleton and captures nothing of this window.
    MiniGameController::OpenResultPanel(
        Model(), GetNode(), Callback<>::Unowned([] { JumpingGameController::Instance().MClaimAwards(); }));
}

void Window_JumpingGame::RefreshHud() {
    const JumpingGameModel& model = Model();
    m_Hud->Show(model.score.Get(), model.vipCoins.Get(), model.lotteryCount.Get());
    // Shown as counts: before the first landing -1 becomes 0, and a winnerIndex of 24 becomes 25.
    m_Hud->SetGoal(Format(ToLanguage("JumpingGame_Goal_Format1"), model.playerLandBoxIndex.Get() + 1,
                          model.winnerIndex + 1));
    // Zero or less means that no mark lies ahead, and the progress text is emptied.
    const int remain = model.GetNextWillClaimLottery();
    m_Hud->SetProgress(remain > 0 ? Format(ToLanguage("JumpingGame_ProgressText_Format1"), remain)
                                  : std::string());
}

} // namespace quorin
