/*
 * Shows what a dig won and pays it out, in one popup for bag items and one for chip pieces. Each
 * takes its share of the controller's dug list on opening, builds one cell per goods and closes at
 * once if there is nothing to show. Items go into the bag from the claim button. Chips are summed
 * into one shared claim, which Closed settles and a finished advert completes, in whichever order
 * these come.
 */
#include "minigames/dig/HardwareGameResultPops.h"

#include "config/hall/InBagItemCfgs.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "core/text/RichText.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"
#include "minigames/dig/HardwareGameController.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "ui/buttons/UIButton.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/CustomImageText.h"

namespace quorin {

REGISTER_COMPONENT(Pop_HardwareGameResultItems)
REGISTER_COMPONENT(Pop_HardwareGameResultMaterial)

namespace {

// A cell without that child, or a child without a Text, is passed over silently, so a prefab may
// leave labels out.
void SetLabel(const Node& cell, std::string_view child, std::string_view text) {
    if (const Ref<Node> found = cell.FindDescendant(child))
        if (const Ref<Text> label = found->Get<Text>())
            label->SetText(text);
}

/// The goods' picture, or none without a bag row.
bool SetIcon(const Node& cell, const DefaultGoods& goods) {
    const Ref<Node> found = cell.FindDescendant("Icon");
    const bool known = GameDataManager::InBagItemCfgs().FindConfig(goods.goodsID) != nullptr;
    if (found) {
        // The icon is hidden for unknown goods so that the prefab's own picture isn't shown in its
        // place.
        found->SetActive(known);
        if (known)
            found->Get<Image>()->SetSprite(goods.GetIconResName());
    }
    return known;
}

void DestroyAll(std::vector<Ref<Node>>& cells) {
    for (const Ref<Node>& cell : cells)
        if (cell)
            cell->Destroy();
    // Emptying the list lets both Opened and Closed call this without destroying a cell twice.
    cells.clear();
}

} // namespace

void Pop_HardwareGameResultItems::OnEnable() {
    PopBase::OnEnable();
    m_ClaimButton->onClick.Add(this, &Pop_HardwareGameResultItems::OnClickClaim);
}

void Pop_HardwareGameResultItems::OnDisable() {
    PopBase::OnDisable();
    // Mirrors the Add in OnEnable; without it, enabling the popup again would register the handler
    // a second time.
    m_ClaimButton->onClick.Remove(this, &Pop_HardwareGameResultItems::OnClickClaim);
}

void Pop_HardwareGameResultItems::Opened() {
    // The goods are copied here, and the claim later pays this copy rather than asking the
    // controller again.
    _goodsList = HardwareGameController::Instance().GetGoods(false);
    DestroyAll(_goodsInstance);
    if (_goodsList.empty()) {
        Close();
        return;
    }
    const Template& prefab = App::Get<Assets>().GetTemplate(m_ItemPrefab);
    for (const DefaultGoods& goods : _goodsList) {
        Node& cell = prefab.Instantiate(m_ItemParent);
        _goodsInstance.push_back(cell);
        if (goods.goodsID.empty() || goods.IsEmptyGoods()) {
            // The cell is already in the parent by now, so an empty goods still takes up a place,
            // with its labels unset.
            LLog::e("", "HardwareGameResultItems_Item Empty Goods");
            continue;
        }
        if (!SetIcon(cell, goods))
            continue;
        SetLabel(cell, "Count", Format("{0} +{1}", goods.GetGoodsName(), ShownCount(goods.Count())));
        // The amount owned is read before the claim, so it doesn't include the goods on show.
        SetLabel(cell, "HasCount",
                 Format(ToLanguage("UI_PopHardwareResultItems_ItemHasCount_Format1"),
                        ShownCount(GoodsBagUtility::GetGoods(goods.goodsID).GetGoodsCount())));
    }
}

void Pop_HardwareGameResultItems::OnClickClaim() {
    GetGoodsAwardsOperation::PutInBag(_goodsList);
    // Emptied once paid, so a second click would have no goods left to put in the bag.
    _goodsList.clear();
    Close();
}

void Pop_HardwareGameResultItems::Closed() {
    DestroyAll(_goodsInstance);
}

void Pop_HardwareGameResultMaterial::OnEnable() {
    PopBase::OnEnable();
    m_TakeButton->SetNormalText("UI_PopHardwareResultMaterial_Take");
    m_AdsButton->SetRewardText("UI_PopHardwareResultMaterial_Double");
    // Taking them is closing: the claim pays once as the popup shuts.
    m_TakeButton->onClick.Add(this, &Pop_HardwareGameResultMaterial::Close);
    m_AdsButton->onClick.Add(this, &Pop_HardwareGameResultMaterial::OnClickAds);
}

void Pop_HardwareGameResultMaterial::OnDisable() {
    PopBase::OnDisable();
    m_TakeButton->onClick.Remove(this, &Pop_HardwareGameResultMaterial::Close);
    m_AdsButton->onClick.Remove(this, &Pop_HardwareGameResultMaterial::OnClickAds);
}

void Pop_HardwareGameResultMaterial::Opened() {
    const std::vector<DefaultGoods> pieces = HardwareGameController::Instance().GetGoods(true);
    DestroyAll(_goodsInstance);
    // Total and flag are reset before the early exit, so that closing an empty popup announces no
    // chips.
    _totalMaterialCount = 0;
    _watchingAdsFlag = false;
    if (pieces.empty()) {
        Close();
        return;
    }
    const Template& prefab = App::Get<Assets>().GetTemplate(m_MaterialPrefab);
    for (const DefaultGoods& piece : pieces) {
        Node& cell = prefab.Instantiate(m_GoodsItemParent);
        _goodsInstance.push_back(cell);
        if (SetIcon(cell, piece))
            SetLabel(cell, "Count", Format("x{0}", ShownCount(piece.Count())));
        else
            LLog::e("", "未能找到 结算材料 " + piece.goodsID);
        // Counted even when the icon is missing: a piece the bag table doesn't know is still paid.
        // Pieces of 2, 3 and 5 make a total of 10.
        _totalMaterialCount += piece.Count();
    }
    m_TotalAwardsCount->SetText(
        Format(ToLanguage("UI_PopHardwareResultMaterial_Total"),
               Format("{0} {1}", ToSpriteText("icon_chip"), ShownCount(_totalMaterialCount))));
    using Claim = DoubledClaim<ClaimedGoods>;
    // Shared ownership lets the advert's callback hold the claim after the popup has dropped its
    // own pointer. The whole sum is offered as a single chip goods, not piece by piece.
    m_Claim = std::make_shared<Claim>(PayClaimedGoods, Claim::Rule::TopUp);
    m_Claim->Offer({.goods = {DefaultGoods(GoodsIDs::kChip, _totalMaterialCount)}});
}

void Pop_HardwareGameResultMaterial::OnClickAds() {
    // There is no claim before a filled opening or after closing, so a click then does nothing.
    if (!m_Claim)
        return;
    const Ref<Pop_HardwareGameResultMaterial> self(*this);
    // Begin comes before Play so that the claim is already waiting when the advert's answer
    // arrives.
    m_Claim->Begin();
    // Closed while the advert played, the popup has paid once: the advert's answer pays the second.
    const AdsRewardPlayResult played =
        AdsPlayManager::Reward().Play(Callback<>::Unowned([self, claim = m_Claim] {
                                          // Completed before looking at the popup, so the payment
                                          // doesn't depend on the popup still being there.
                                          claim->Complete();
                                          if (self && self->IsOpening()) {
                                              // Must be set before Close, since Closed reads it to
                                              // choose the amount to announce.
                                              self->_watchingAdsFlag = true;
                                              self->Close();
                                          }
                                      }),
                                      "Ads_Reward_PopHardwareResultMaterialDouble");
    // An advert that didn't start takes back the Begin. The pointer is tested again because the
    // popup may have closed during Play.
    if (played != AdsRewardPlayResult::Suc && m_Claim)
        m_Claim->Cancel();
}

void Pop_HardwareGameResultMaterial::Closed() {
    DestroyAll(_goodsInstance);
    // The member is emptied before claiming, so a repeated or nested call to Closed finds no claim
    // to settle.
    if (const std::shared_ptr<DoubledClaim<ClaimedGoods>> claim = std::exchange(m_Claim, nullptr))
        claim->Claim();
    // This figure is only for the message; the claim does the paying. A total of 12 reads as 12,
    // or as 24 when the advert ended while the popup was open.
    const std::int64_t amount = _totalMaterialCount * (_watchingAdsFlag ? 2 : 1);
    if (amount > 0)
        UIManager::ShowMessageCenter(Format("{0} x{1}", ToSpriteText("icon_chip"), ShownCount(amount)), 1.5f);
    _totalMaterialCount = 0;
    _watchingAdsFlag = false;
}

} // namespace quorin
