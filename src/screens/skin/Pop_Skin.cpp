/*
 * Runs the theme offer from a state that UpdateButtons reads out of HallSkinUserData. Both buttons
 * lead to LockAdOpenSkin, which acts on that state: an unearned theme goes through the member
 * check and the advert to Earn, an earned one is switched over by UpdateHallSkinPrefab. The state
 * is a snapshot, so UpdateButtons has to follow each change that leaves the popup open.
 */
#include "screens/skin/Pop_Skin.h"

#include "config/hall/HallSkinCfg.h"
#include "core/events/EventCenter.h"
#include "core/language/ToLanguage.h"
#include "core/text/Durations.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "hall/scene/HallSceneNode.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallSkinUserData.h"
#include "save/time/TimeHelper.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/TransitionTool.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <chrono>

namespace quorin {

REGISTER_COMPONENT(Pop_Skin)

Ref<Pop_Skin> Pop_Skin::Open() {
    return PopManager::Instance().Open<Pop_Skin>(PopName::Pop_Skin);
}

void Pop_Skin::OnCreate() {
    m_VideoBtn->onClick.Add(this, &Pop_Skin::LockAdOpenSkin);
    m_CloseSkinBtn->onClick.Add(this, &Pop_Skin::LockAdOpenSkin);
}

void Pop_Skin::Opened() {
    UpdateButtons();
    if (const HallSkinCfgItem* row = GameDataManager::HallSkinCfg().FindConfig(skinID))
        m_ContentText->SetTextId(row->DescriptionID);
}

void Pop_Skin::UpdateButtons() {
    HallSkinUserData& skins = GameDataManager::HallSkinUserData();
    if (const HallSkinItem* earned = skins.GetBuySkin()) {
        // Despite its name, a nonzero IsOff counts as the theme being shown; LockAdOpenSkin passes
        // IsOff == 0 as the new flag to match.
        m_BtnState = earned->IsOff != 0 ? ButtonState::Shown : ButtonState::Hidden;
        m_VideoBtn->SetNormalText("关闭主题");
        m_TermsText->SetText(
            Format(ToLanguage("UI_Skin_TimeLeft_Format1"), ToDayHourMin(skins.GetCDTimeRemain())));
    } else {
        m_BtnState = ButtonState::NotEarned;
        m_VideoBtn->SetRewardText("获得主题");
        if (const HallSkinCfgItem* row = GameDataManager::HallSkinCfg().FindConfig(skinID)) {
            // UseTime is in seconds and the hours are rounded down: 5400 gives 1.
            const auto hours = std::chrono::floor<std::chrono::hours>(std::chrono::seconds(row->UseTime));
            m_TermsText->SetText(Format(ToLanguage("UI_Skin_Lasts_Format1"), hours.count()));
        }
    }
    m_CloseSkinBtn->GetNode().SetActive(m_BtnState == ButtonState::Hidden);
    m_VideoBtn->GetNode().SetActive(m_BtnState != ButtonState::Hidden);
}

void Pop_Skin::LockAdOpenSkin() {
    if (m_BtnState == ButtonState::NotEarned) {
        // Checked before the advert, so nobody watches one in vain: 149 members get the message,
        // 150 the advert.
        if (GoodsBagUtility::VIP().GetGoodsCount() >= kMembersForSkin)
            AdsPlayManager::Reward().Play({this, &Pop_Skin::Earn}, "Ads_Reward_BuySkin");
        else
            UIManager::ShowMessageCenter(
                Format(ToLanguage("Msg_UnlockBag_NeedVIP_Format1"), kMembersForSkin));
    } else if (const HallSkinItem* earned = GameDataManager::HallSkinUserData().GetBuySkin()) {
        UpdateHallSkinPrefab(earned->ID, earned->IsOff == 0);
    } else {
        // The theme ran out while the popup still held it as earned; the redraw brings the offer
        // back.
        UIManager::ShowMessageCenter("皮肤已经过期");
        UpdateButtons();
    }
}

void Pop_Skin::Earn() {
    const HallSkinCfgItem* row = GameDataManager::HallSkinCfg().FindConfig(skinID);
    if (!row)
        return;
    // At server time 1000, a UseTime of 3600 stores "4600".
    const std::int64_t expiry = TimeHelper::GetServerTime_Now() + row->UseTime;
    GameDataManager::HallSkinUserData().SetBuySkin(skinID, std::to_string(expiry));
    UpdateButtons();
    EventCenter::SendEvent("BuySkin");
}

void Pop_Skin::UpdateHallSkinPrefab(const std::string& id, bool flag) {
    // The flag is set before the transition starts, so it is in place when the hall redraws.
    GameDataManager::HallSkinUserData().SetOnOff(id, flag);
    Close();
    const auto redecorate = [] {
        // The hall is looked up when the transition calls back, and skipped if there is none by
        // then.
        if (const Ref<HallSceneNode> hall = HallSceneNode::GetInstance())
            hall->UpdateSkinPrefab();
    };
    TransitionTool::Instance().Play(TransitionType::Music, {this, redecorate});
}

} // namespace quorin
