#pragma once

#include "economy/goods/Goods.h"
#include "economy/operations/DoubledClaim.h"
#include "engine/base/AssetName.h"
#include "ui/popups/PopBase.h"

#include <memory>
#include <vector>

namespace quorin {

class CustomImageText;
class PreinstallButton;
class UIButton;

/// The items dug out of the board. They are granted by the claim button, the only way out, so that none
/// is lost by a stray tap.
class Pop_HardwareGameResultItems : public PopBase {
public:
    const std::vector<DefaultGoods>& GetGoods() const { return _goodsList; }

private:
    FIELDS(m_ClaimButton, m_ItemParent, m_ItemPrefab)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;
    void OnClickClaim();

    Ref<UIButton> m_ClaimButton;
    Ref<Node> m_ItemParent;
    TemplateName m_ItemPrefab;
    std::vector<DefaultGoods> _goodsList;
    std::vector<Ref<Node>> _goodsInstance;
};

/// The chip pieces dug out, paid as chips when the popup closes, by its take button or its close button,
/// and twice over after the advert. The claim outlives the popup: an advert that pays after it closed adds
/// the second.
class Pop_HardwareGameResultMaterial : public PopBase {
public:
    std::int64_t GetTotal() const { return _totalMaterialCount; }

private:
    FIELDS(m_GoodsItemParent, m_TotalAwardsCount, m_TakeButton, m_AdsButton, m_MaterialPrefab)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;
    void OnClickAds();

    Ref<Node> m_GoodsItemParent;
    Ref<CustomImageText> m_TotalAwardsCount;
    Ref<PreinstallButton> m_TakeButton;
    Ref<PreinstallButton> m_AdsButton;
    TemplateName m_MaterialPrefab;
    std::vector<Ref<Node>> _goodsInstance;
    std::int64_t _totalMaterialCount = 0;
    bool _watchingAdsFlag = false;
    std::shared_ptr<DoubledClaim<ClaimedGoods>> m_Claim;
};

} // namespace quorin
