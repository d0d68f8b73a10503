/*
 * Shows the stamina counter of the chain's screens and the popup that refills it for an advert.
 * The counter takes in due points on its timer and opens the popup on a tap. The popup shows the
 * size of a refill and how many are left today, and calls SubbranchHp once the advert's reward
 * comes. Neither class keeps a copy of the stamina: both read it afresh from SubbranchHp.
 */
#include "subbranch/popups/Pop_SubbranchAddPKHP.h"

#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "subbranch/rules/Subbranch.h"
#include "subbranch/rules/SubbranchHp.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchAddPKHP)
REGISTER_COMPONENT(FuncButton_SubbranchHp)

Ref<Pop_SubbranchAddPKHP> Pop_SubbranchAddPKHP::Open() {
    // Comes before the popup is opened, so that the count written by Refresh belongs to today.
    SubbranchHp::ResetDailyIfNeeded();
    return PopManager::Instance().Open<Pop_SubbranchAddPKHP>(PopName::Pop_SubbranchAddPKHP);
}

void Pop_SubbranchAddPKHP::OnEnable() {
    PopBase::OnEnable();
    m_AddHpBtnAds->SetRewardText("UI_Common_VideoFixCoin");
    m_AddHpBtnAds->onClick.Add(this, &Pop_SubbranchAddPKHP::OnClickAds);
    Refresh();
}

void Pop_SubbranchAddPKHP::OnDisable() {
    PopBase::OnDisable();
    m_AddHpBtnAds->onClick.Remove(this, &Pop_SubbranchAddPKHP::OnClickAds);
}

void Pop_SubbranchAddPKHP::Refresh() {
    const SubbranchSettingsCfg& setting = Subbranch::Setting();
    m_Content2Txt->SetText(Format(ToLanguage("体力+{0}"), setting.PowerAddPerTimes));
    m_Txt_RemainCount->SetText(Format(ToLanguage("今日剩余次数:{0}/{1}"),
                                      std::max(0, SubbranchHp::RemainGetHPTime()), setting.DailyPowerTimes));
}

void Pop_SubbranchAddPKHP::OnClickAds() {
    // Asked before the advert starts, so that a player who can't be refilled isn't made to watch
    // one.
    switch (SubbranchHp::CanRefillByAd()) {
    case SubbranchHp::AdRefill::NoneLeftToday:
        TellPlayer("今日领取次数已达上限");
        return;
    case SubbranchHp::AdRefill::Full:
        TellPlayer("当前体力已满");
        return;
    case SubbranchHp::AdRefill::Allowed:
        break;
    }
    // The callback holds nothing of the popup, which closes right after, so the refill doesn't
    // depend on it.
    AdsPlayManager::Reward().Play(Callback<>::Unowned([] { SubbranchHp::RefillByAd(); }), "看广告加挑战体力");
    Close();
}

void FuncButton_SubbranchHp::OnCreate() {
    FuncButton::OnCreate();
    // Recover runs first, so that Info already counts the points that came due. At the limit, say
    // 5 of 5, the wait is zero whatever the countdown holds.
    m_Watch->Init([] {
        SubbranchHp::Recover();
        const HpTimeRemainInfo info = SubbranchHp::Info();
        return info.cur >= info.max ? 0.f : static_cast<float>(info.countdown);
    });
    m_Watch->onRedraw.Add(this, &FuncButton_SubbranchHp::ShowStamina);
}

void FuncButton_SubbranchHp::ShowStamina() const {
    const HpTimeRemainInfo info = SubbranchHp::Info();
    m_ValueText->SetText(Format("{0}/{1}", info.cur, info.max));
    m_CountDown->SetActive(info.cur < info.max);
}

} // namespace quorin
