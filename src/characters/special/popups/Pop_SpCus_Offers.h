#pragma once

#include "economy/goods/Goods.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <optional>

namespace quorin {

class GetGoodsAwardsOperation;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;

/// What a visitor's offer popup shares: an advert that, watched to the end, closes it as accepted.
class Pop_SpCus_AdsOffer : public PopBase {
public:
    /// Set once the advert was watched to the end; cleared on every opening.
    bool IsWatchedAds() const { return m_IsWatchedAds; }

protected:
    virtual std::string AdsName() const = 0;
    void Opened() override { m_IsWatchedAds = false; }

    Ref<PreinstallButton> m_AdsButton;
    bool m_IsWatchedAds = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick_AdsButton();
    void OnWatched();
};

/// The tour guide asks for an advert, and brings his group in for it.
class Pop_SpCus_TourGuide : public Pop_SpCus_AdsOffer {
private:
    FIELDS(m_AdsButton, m_ContentText)

    std::string AdsName() const override { return "Ads_Reward_TourGuide"; }
    void Opened() override;

    Ref<Text> m_ContentText;
};

NAMED_ENUM(PersonType, Quib = 0, Zeph = 1)

/// A live-stream seller's goods, granted for an advert.
class Pop_SpCus_BringGoods : public Pop_SpCus_AdsOffer {
public:
    void SetAwards(const std::vector<DefaultGoods>& goodsAwards);
    void SetIllusion(const std::string& illusionName);
    /// An empty content id hides its line.
    void SetText(std::string_view topicTxtID, std::string_view content1Txt_ID,
                 std::string_view content2Txt_ID, std::string_view adsButtonTxtID);

    PersonType _personType = PersonType::Zeph;

private:
    FIELDS(m_GoodsItems, m_AdsButton, m_Illustration, m_TopicText, m_Content1Text, m_Content2Text)

    std::string AdsName() const override;
    void Closed() override;
    void Claim();

    Ref<GoodsItemsGroup> m_GoodsItems;
    Ref<Image> m_Illustration;
    Ref<Text> m_TopicText;
    Ref<Text> m_Content1Text;
    Ref<Text> m_Content2Text;
    std::shared_ptr<GetGoodsAwardsOperation> m_ClaimOperation;
};

/// The delivery man's parcel, handed over for an advert.
class Pop_SpCus_Salesman : public Pop_SpCus_AdsOffer {
public:
    /// What the popup shows is what the advert grants.
    void SetAwards(const std::vector<DefaultGoods>& goods);

private:
    FIELDS(m_AdsButton, m_GoodsItems)

    std::string AdsName() const override { return "Ads_Reward_Saleman"; }
    void Closed() override;

    Ref<GoodsItemsGroup> m_GoodsItems;
    std::shared_ptr<GetGoodsAwardsOperation> m_GetAwards;
};

} // namespace quorin
