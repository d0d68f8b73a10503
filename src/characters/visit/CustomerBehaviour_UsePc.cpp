/*
 * Runs a customer's stay at a PC, from his wish to leaving the seat. Begin makes the wish and
 * shows it as a bubble; a tap on the bubble starts PlayPC if the game is owned and the PC works,
 * and otherwise Disappoint. Both routines free the seat and call MoveOn, which drops the wish and
 * lets the customer's state machine go on. The wish in m_Model has to exist until then, as the
 * payment and the speech are drawn from it.
 */
#include "characters/visit/CustomerBehaviour_UsePc.h"

#include "characters/base/BubblesNode.h"
#include "characters/factories/GameFactoryManager.h"
#include "characters/factories/GoodsFactory.h"
#include "config/people/CustomerCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/math/MathTools.h"
#include "core/text/Conversions.h"
#include "core/timers/GameAccel.h"
#include "hall/floor/DropAwardNode.h"
#include "hall/hardware/PCComponentController.h"
#include "hall/seats/Hall_PC_Site.h"
#include "hall/seats/Hall_PC_Site_Damaged.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_STATE_SCRIPT(CustomerBehaviour_UsePc)

namespace {

constexpr float kShortestLinger = 0.5f;
constexpr float kLongestLinger = 1;
constexpr float kStretchSeconds = 1.5f;
constexpr float kScowlSeconds = 1;
constexpr float kGrumbleDelay = 0.5f;

bool RollPercent(int percent) {
    // Turns whole percent into a probability: 30 becomes 0.3.
    return MathTools::Simulation(static_cast<float>(percent) * 0.01f);
}

} // namespace

void CustomerBehaviour_UsePc::Begin() {
    m_Seat = m_Customer->GetUsingDec().As<Hall_PC_Site>();
    if (!m_Seat) {
        LLog::e("顾客", "当前UsePc 数据异常");
        return MoveOn();
    }

    const std::string& gameID = m_Model.emplace(m_Customer->GetConfig()).GetGameID();
    const Sprite* icon = gameID.empty() ? nullptr : GameFactoryManager::LoadPCGameIcon(gameID);
    // PlayPC dereferences the seat's config without a check of its own, so a seat without one must
    // be turned away here.
    if (!icon || !m_Seat->GetConfig()) {
        LLog::i("顾客", m_Customer->GetID() + " 没有读取到想玩的游戏 " + gameID);
        return Disappoint("UI_Dialogue_NothingToPlay");
    }
    BubblesNode& bubble = m_Customer->Bubble();
    bubble.onClickGameBubble.Add(this, &CustomerBehaviour_UsePc::OnClickBubble_TryStartPlayGame);
    bubble.ShowBubble_PlayGame(*icon, !m_Model->IsGameOwned(), gameID);
}

void CustomerBehaviour_UsePc::OnClickBubble_TryStartPlayGame() {
    // Removed first, so that one wish is answered only once.
    m_Customer->Bubble().onClickGameBubble.RemoveAllOf(this);
    // The PC is checked at the tap, as it may have broken while the bubble was showing. Such a
    // customer is not announced as received, whereas one whose game is missing is.
    if (m_Seat->GetRepareDamage().GetDamagedInfo().GetIfDamageState())
        return Disappoint("UI_Dialogue_PCDamage_Format1");

    MEventCentre::Broadcast(MEventType::OnReceivingCustomer,
                            OnReceivingCustomerArgs{m_Customer->GetID(), m_Model->GetGameID()});
    if (m_Model->IsGameOwned())
        m_Customer->StartRoutine(PlayPC());
    else
        Disappoint("UI_Dialogue_NoGame_Format1");
}

Routine CustomerBehaviour_UsePc::PlayPC() {
    const CustomerCfg& config = m_Customer->GetConfig();
    // Fixed for the whole stay, so hardware changes take effect with the next customer. The
    // payment, in contrast, is worked out anew after each round.
    const float playTime =
        m_Model->GetPlayTime(*m_Seat->GetConfig(), PCComponentController::Instance().CurrentBuffState);
    do {
        m_Customer->MaybeChat(config.ChatIDsPlaying);
        co_await WaitForSecondsGameAccelable(playTime);
        // Paid before the roll, so even a single round pays. With PlayAgainProb at 30, a second
        // round has a chance of 0.3 and a third 0.09.
        PayForRound();
    } while (RollPercent(config.PlayAgainProb));

    m_Seat->SetTurnScreenLight(false);
    co_await WaitSeconds(RandomRange(kShortestLinger, kLongestLinger));
    // The seat is free from here on, while he still stretches for 1.5 s before his next stage.
    m_Seat->FinishUse(*m_Customer);
    co_await WaitSeconds(kStretchSeconds);
    MoveOn();
}

void CustomerBehaviour_UsePc::PayForRound() const {
    GoodsFactory& goods = GameFactoryManager::GoodsFactory();
    // The drop may fail to appear, and then there is nothing to flag.
    if (const auto coins = goods.CreateDropAwardInstance(DropAbleAwardType::Coins, m_Model->GetPayment(),
                                                         m_Seat->GetDropCoinsPosition()))
        coins->showTextEffectFlag = true;

    const CustomerCfg& config = m_Customer->GetConfig();
    // Rolled separately for each round, so a long stay can bring members more than once.
    if (RollPercent(config.PayVIPProb))
        goods.CreateDropAwardInstance(DropAbleAwardType::VIP, config.PayVIPCount,
                                      m_Seat->GetDropCoinsPosition());
}

void CustomerBehaviour_UsePc::Disappoint(std::string_view speechID) {
    // The speech is put together now and passed by value, because MoveOn drops the model before
    // the routine speaks.
    m_Customer->StartRoutine(IDispoint(Format(ToLanguage(speechID), m_Model->GetGameName())));
}

Routine CustomerBehaviour_UsePc::IDispoint(std::string speech) {
    m_Customer->Bubble().ShowBubble_Dispoint(kScowlSeconds);
    co_await WaitSeconds(ToFloat(GameDataManager::GameSetting().CustomerDispointLeaveDelayTime));
    // The model is gone after this call, so what follows may use only the seat, the customer and
    // the finished speech. The routine belongs to the customer and carries on although this stage
    // is ending.
    MoveOn();
    m_Seat->FinishUse(*m_Customer);

    co_await WaitSeconds(kGrumbleDelay);
    m_Customer->Bubble().ShowBubble_NoLike(speech);
    m_Customer->Bubble().lockBubble = true;
}

void CustomerBehaviour_UsePc::MoveOn() {
    // Ending the model also takes his wish out of the count that limits hopeless wishes. It is
    // harmless when Begin found no seat and made no model.
    m_Model.reset();
    m_Customer->SetBehaviourTransition_Bool(CustomerBehaviorCondition::WantSimpleConsume);
}

} // namespace quorin
