/*
 * Handles the popups in which a visitor offers something for a rewarded advert. The shared base
 * plays the advert under the name that the subclass gives, and once it is watched, OnWatched
 * raises a flag and closes the popup. The two popups with goods act on that flag in Closed, so
 * closing without the advert grants nothing. The tour guide's popup only records that the advert
 * was watched and grants nothing itself.
 */
#include "characters/special/popups/Pop_SpCus_Offers.h"

#include "config/settings/GameSettings.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "platform/ads/AdsRewardBase.h"
#include "save/GameDataManager.h"
#include "save/records/profile/InGameStatistics.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SpCus_TourGuide)
REGISTER_COMPONENT(Pop_SpCus_BringGoods)
REGISTER_COMPONENT(Pop_SpCus_Salesman)

void Pop_SpCus_AdsOffer::OnEnable() {
    PopBase::OnEnable();
    m_AdsButton->onClick.Add(this, &Pop_SpCus_AdsOffer::OnClick_AdsButton);
}

void Pop_SpCus_AdsOffer::OnDisable() {
    m_AdsButton->onClick.Remove(this, &Pop_SpCus_AdsOffer::OnClick_AdsButton);
    PopBase::OnDisable();
}

void Pop_SpCus_AdsOffer::OnClick_AdsButton() {
    AdsPlayManager::Reward().Play({this, &Pop_SpCus_AdsOffer::OnWatched}, AdsName());
}

void Pop_SpCus_AdsOffer::OnWatched() {
    // Raised before Close, because the subclasses decide in Closed, by this flag, whether to
    // grant.
    m_IsWatchedAds = true;
    Close();
}

void Pop_SpCus_TourGuide::Opened() {
    // The base call clears the flag of the previous opening; without it an old viewing would still
    // count.
    Pop_SpCus_AdsOffer::Opened();
    const auto& params = GameDataManager::GameSetting().SpCusGuiderParams;
    // With no parameter configured the text shows "0" in place of the number.
    m_ContentText->SetText(
        Format(ToLanguage("UI_PopSpCusTourGuide_Content_Format1"), params.empty() ? "0" : params.front()));
    m_AdsButton->SetRewardText("UI_PopSpCusTourGuide_AdsButton");
}

void Pop_SpCus_BringGoods::SetAwards(const std::vector<DefaultGoods>& goodsAwards) {
    m_ClaimOperation = std::make_shared<GetGoodsAwardsOperation>(goodsAwards);
    m_GoodsItems->SetGoods(goodsAwards);
}

void Pop_SpCus_BringGoods::SetIllusion(const std::string& illusionName) {
    m_Illustration->SetSprite(GameResources::LoadIcon(illusionName));
}

void Pop_SpCus_BringGoods::SetText(std::string_view topicTxtID, std::string_view content1Txt_ID,
                                   std::string_view content2Txt_ID, std::string_view adsButtonTxtID) {
    m_TopicText->SetTextId(TextId(std::string(topicTxtID)));
    m_AdsButton->SetRewardText(adsButtonTxtID);
    // The line's node is switched on again for a filled id, so a line hidden by an earlier call
    // comes back.
    const auto fill = [](Text& line, std::string_view id) {
        line.GetNode().SetActive(!id.empty());
        if (!id.empty())
            line.SetTextId(TextId(std::string(id)));
    };
    fill(*m_Content1Text, content1Txt_ID);
    fill(*m_Content2Text, content2Txt_ID);
}

// _personType must be set before the button is tapped, as the name is read at that moment. The
// digits in the names do not follow the enum values: Quib is 0 and uses 2, Zeph is 1 and uses 1.
std::string Pop_SpCus_BringGoods::AdsName() const {
    switch (_personType) {
    case PersonType::Quib:
        return "Ads_Reward_BringGoods2";
    case PersonType::Zeph:
        return "Ads_Reward_BringGoods1";
    }
    return {};
}

void Pop_SpCus_BringGoods::Closed() {
    if (std::exchange(m_IsWatchedAds, false))
        Claim();
}

void Pop_SpCus_BringGoods::Claim() {
    // SetAwards has to come before each claim, since a claim uses up the operation.
    if (!m_ClaimOperation)
        return LogError("无法领取奖励，因为没有SetAwards");
    InGameStatistics& statistics = GameDataManager::InGameStatistics();
    // VIP goods are counted before the operation is given away below. An entry with a count of 3
    // adds 3 to the statistic, and other goods leave it alone.
    for (const DefaultGoods& goods : m_ClaimOperation->goods())
        if (goods.goodsID == GoodsIDs::kVIP)
            statistics.claimVipBySpCus += goods.Count();
    statistics.SaveData();
    std::exchange(m_ClaimOperation, nullptr)->ClaimAwards();
}

void Pop_SpCus_Salesman::SetAwards(const std::vector<DefaultGoods>& goods) {
    m_GetAwards = std::make_shared<GetGoodsAwardsOperation>(goods);
    m_GoodsItems->SetGoods(goods);
    m_AdsButton->SetRewardText("UI_PopSpCusSalesman_AdsButton");
}

void Pop_SpCus_Salesman::Closed() {
    // The flag is cleared even when there are no awards to grant, and the operation is taken out
    // of the field so that it pays once.
    if (std::exchange(m_IsWatchedAds, false) && m_GetAwards)
        std::exchange(m_GetAwards, nullptr)->ClaimAwards();
}

} // namespace quorin
