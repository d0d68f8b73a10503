/*
 * Keeps the wing's lock, its price texts and its signs on the HUD in step with the player's save.
 * Building the scene publishes the node for GetInstance; enabling it hooks up the button and the
 * language event, then fills in the texts and the lock. A press on the button goes to the purchase
 * operation and ends in RefreshLock, which reads the save again, so the veil follows the record
 * and not the press. Taking the camera changes shared HUD parts, and losing it changes them back.
 */
#include "esports/wing/ESportsSceneNode.h"

#include "config/settings/GameSettings.h"
#include "core/events/MEventCentre.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/redpoint/RedPointManager.h"
#include "core/text/RichText.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/ladder/MOBAOfflineController.h"
#include "esports/moba/ladder/MOBASeason.h"
#include "esports/moba/model/MOBAModel.h"
#include "esports/operations/UnlockESportsPurchaseOperation.h"
#include "esports/wing/ESportsAreaNodes.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsUserData.h"
#include "save/records/esports/MOBAUserData.h"
#include "screens/hud/HudCounters.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/messages/UINotification.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(ESportsSceneNode)

namespace {

constexpr int kLadderSeasonEnded = 1;

// The App's slot for the wing that was built last. OnBuilt fills it and GetInstance reads it.
struct LoadedESportsScene {
    Ref<ESportsSceneNode> node;
};

} // namespace

Ref<ESportsSceneNode> ESportsSceneNode::GetInstance() {
    return App::Get<LoadedESportsScene>().node;
}

Ref<BaseESportsAreaNode> ESportsSceneNode::GetArea(ESportsAreaTypeEnum type) const {
    using enum ESportsAreaTypeEnum;
    switch (type) {
    case SponsorArea:
        return SponsorArea_;
    case SreenArea:
        return SreenArea_;
    case TrophyArea:
        return TrophyArea_;
    case TacticArea:
        return TacticArea_;
    case ReactionArea:
        return ReactionArea_;
    case CoachArea:
        return CoachArea_;
    case TeamMemberArea:
        return TeamMemberArea_;
    case PTArea:
        return PTArea_;
    case ReplayArea:
        return ReplayArea_;
    // Leaves the switch and shares the empty result below with any value outside the enum.
    case Nil:
        break;
    }
    return {};
}

void ESportsSceneNode::OnBuilt() {
    BaseSceneNode::OnBuilt();
    App::Get<LoadedESportsScene>().node = this;
}

void ESportsSceneNode::OnEnable() {
    UnlockButton_->onClick.Add(this, &ESportsSceneNode::TryUnlockESports);
    // Called directly because the listener below runs only on a later change of language, and the
    // texts must be right from the start.
    ShowUnlockNeeds();
    MEventCentre::AddListener(MEventType::OnLanguageChanged_NoArgs,
                              Callback<>{this, &ESportsSceneNode::ShowUnlockNeeds});
    RefreshLock();
}

void ESportsSceneNode::ShowUnlockNeeds() {
    // Prices and sentences are looked up anew on each call, so the method can serve as the
    // language listener as it is. The inner Format joins icon and count, and the outer one sets
    // that pair into the translated sentence.
    const GameSetting& setting = GameDataManager::GameSetting();
    UnlockNeedCoinText_->SetText(Format(ToLanguage("UI_ESportsUnlock_Button_Format1"),
                                        Format("{0} {1}", ToSpriteText(GoodsResNameString::RES_ICON_COIN),
                                               ShownCount(setting.UnlockESportsConsumeCoin))));
    UnlockNeedMembersText_->SetText(Format(ToLanguage("UI_ESportsUnlock_NeedVIP_Format1"),
                                           Format("{0}  {1}", ToSpriteText(GoodsResNameString::RES_ICON_VIP),
                                                  ShownCount(setting.UnlockESportsNeedMembers))));
}

void ESportsSceneNode::OnDisable() {
    UnlockButton_->onClick.RemoveAllOf(this);
    // The callback is built anew from the same object and method as in OnEnable. The two must go
    // on naming the same pair, or the listener would stay behind.
    MEventCentre::RemoveListener(MEventType::OnLanguageChanged_NoArgs,
                                 Callback<>{this, &ESportsSceneNode::ShowUnlockNeeds});
}

void ESportsSceneNode::RefreshLock() {
    // The scene keeps no flag of its own, so this can be called at any time and any number of
    // times.
    const bool locked = !GameDataManager::ESportsUserData().GetIsUnlock();
    LockTrans_->SetActive(locked);
    // The screen's words lie on a canvas of their own, above the veil.
    if (SreenArea_)
        if (const Ref<Node> board = SreenArea_->GetNode().FindDescendant("Board"))
            board->SetActive(!locked);
}

void ESportsSceneNode::TryUnlockESports() {
    // The qualifier picks the free function of the purchase operation. Without it the name would
    // find this method, which returns nothing.
    const ESportsUnlockResult result = quorin::TryUnlockESports();
    if (result.justUnlocked) {
        m_PlayOnUnlock->GetNode().SetActive(true);
        m_PlayOnUnlock->Play();
    }
    // Runs after a refusal as well; the lock then stays as the save has it.
    RefreshLock();
}

void ESportsSceneNode::OnFocus() {
    if (const auto exp = FuncButton_Exp::Instance())
        exp->ToggleVisible(true);
    // The cafe's news waits for the hall, clear of the big screen.
    if (const Ref<UINotification> banner = UIManager::Instance().GetNotification())
        banner->SetNewsWaits(true);
    // Attacks on the player's rank while he was away wait to be shown on the ladder.
    const MOBAUserData& ladder = GameDataManager::MOBAUserData();
    if (ladder.isRanking && MOBAOfflineController::Instance().GetSimulateBeattackTimes() > 0)
        RedPointManager::Instance().Boradcast(RedPointGroup::Ladder, "ANY", true);
    // A ladder season that has ended waits for the player to collect its bonus, which the top ten point at.
    if (ladder.ladderSeasonState == kLadderSeasonEnded) {
        // Both reasons light the same point, so a second call while it is lit asks for nothing
        // new.
        RedPointManager::Instance().Boradcast(RedPointGroup::Ladder, "ANY", true);
        // An ended season lights the ladder in any case, but the top ten are flagged only if the
        // last rank earned a bonus.
        if (MOBASeasonController::Instance().model().GetBonusCountLastRank() > 0)
            MOBAController::Instance().model().popTop10ShowRedPointFlag = true;
    }
    // Comes last, so that a tutorial's callback finds the HUD and the red points already set. It
    // is not cleared afterwards and runs again at the next focus.
    if (onFocus)
        onFocus();
}

// Undoes the two HUD changes of OnFocus. The red points are left lit, as leaving the wing settles
// neither the attacks nor the bonus.
void ESportsSceneNode::LoseFocust() {
    if (const auto exp = FuncButton_Exp::Instance())
        exp->ToggleVisible(false);
    if (const Ref<UINotification> banner = UIManager::Instance().GetNotification())
        banner->SetNewsWaits(false);
}

} // namespace quorin
