/*
 * Runs the hiring screen: two buttons hire through SubbranchShopManagerActions, and two more open
 * the debris pools. The screen keeps no hiring state of its own, so its texts are read afresh from
 * the daily and manager records on each Refresh, which has to come after the hire it is to show.
 * An ordinary hire is made either at once or after a reward advert, and the advert's way works
 * with the screen already closed.
 */
#include "subbranch/rivals/Pop_SubbranchFindShopManager.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/analytics/MStatisticsHelper.h"
#include "save/GameDataManager.h"
#include "save/records/daily/DailyUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/StackPop_DebrisItemsGrid_4.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchFindShopManager)

Ref<Pop_SubbranchFindShopManager> Pop_SubbranchFindShopManager::Open() {
    return PopManager::Instance().Open<Pop_SubbranchFindShopManager>(PopName::Pop_SubbranchFindShopManager);
}

void Pop_SubbranchFindShopManager::OnEnable() {
    PopBase::OnEnable();
    m_NormalButton->onClick.Add(this, &Pop_SubbranchFindShopManager::OnNormal);
    m_BossButton->onClick.Add(this, &Pop_SubbranchFindShopManager::OnBoss);
    // The pools need nothing of the popup; this is passed so that RemoveAllOf can find the handler
    // in OnDisable.
    m_NormalPool->onClick.Add(
        this, [] { StackPop_DebrisItemsGrid_4::Open(SubbranchShopManagerUtility::GetDebrisPool1(true)); });
    m_BossPool->onClick.Add(
        this, [] { StackPop_DebrisItemsGrid_4::Open(SubbranchShopManagerUtility::GetDebrisPool2(true)); });
    Refresh();
}

void Pop_SubbranchFindShopManager::OnDisable() {
    PopBase::OnDisable();
    // A button tied in OnEnable but left out here would keep its handler and gain another at the
    // next opening.
    m_NormalButton->onClick.RemoveAllOf(this);
    m_BossButton->onClick.RemoveAllOf(this);
    m_NormalPool->onClick.RemoveAllOf(this);
    m_BossPool->onClick.RemoveAllOf(this);
}

void Pop_SubbranchFindShopManager::Refresh() {
    const DailySubbranchUserData& daily = GameDataManager::DailyUserData().DailySubbranch_;
    const SubbranchShopManagerUserData& managers = GameDataManager::SubbranchShopManagerUserData();
    m_NormalNumText->SetText(Format(ToLanguage("今日剩余普通招聘次数:{0}/{1}"), daily.daytimesRemain,
                                    Subbranch::Setting().TotalHireCount));
    // With spClaimNeedNormal at 3 the label counts 3; at 0 or below it is the plain one. Only the
    // label changes, and OnBoss passes a tap on to BossHire either way.
    m_BossText->SetText(managers.spClaimNeedNormal <= 0
                            ? ToLanguage("老板特招")
                            : Format(ToLanguage("UI_ButtonHireTimes_Format1"), managers.spClaimNeedNormal));
    m_Owned->SetText(Format(ToLanguage("UI_ShopManagers_Owned_Format2"), managers.mgrs.size(),
                            GameDataManager::ShopManagerCfgs().DesList().size()));
}

// With 5 hires left today and 1 of them free, the hire is made at once; with 5 left and none free,
// an advert comes first. With 0 left no advert is played, and NormalHire answers directly.
void Pop_SubbranchFindShopManager::OnNormal() {
    const DailySubbranchUserData& daily = GameDataManager::DailyUserData().DailySubbranch_;
    if (daily.daytimesRemain > 0 && daily.freetimesRemain <= 0) {
        // The advert pays after the popup may have gone: the hire needs nothing of it. The request is what
        // is counted.
        MStatisticsHelper::TD_Event("分店招聘", "招聘类型", "看广告普通招聘");
        AdsPlayManager::Reward().Play(
            Callback<>::Unowned([] {
                if (const auto hired = SubbranchShopManagerActions::NormalHire(); !hired.message.empty())
                    TellPlayer(hired.message);
                // The popup is looked up by name rather than captured, so a closed one is just
                // skipped; the hire has been made by then.
                if (const auto shown =
                        PopManager::Instance().GetActive(PopName::Pop_SubbranchFindShopManager))
                    shown.As<Pop_SubbranchFindShopManager>()->Refresh();
            }),
            "看广告普通招聘");
        // Without this return the hire below would be made at once, and the advert would bring a
        // second one.
        return;
    }
    if (const auto hired = SubbranchShopManagerActions::NormalHire(); !hired.message.empty())
        TellPlayer(hired.message);
    Refresh();
}

void Pop_SubbranchFindShopManager::OnBoss() {
    if (const auto hired = SubbranchShopManagerActions::BossHire(); !hired.message.empty())
        TellPlayer(hired.message);
    Refresh();
}

} // namespace quorin
