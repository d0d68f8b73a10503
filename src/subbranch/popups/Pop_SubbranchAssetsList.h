#pragma once

#include "subbranch/rules/SubbranchAssets.h"
#include "ui/popups/PopBase.h"

#include <vector>

namespace quorin {

class Image;
class Text;
class UIButton;

/// One luxury on sale: its picture, the reputation it brings and its price, or why it is locked.
class SubbranchAssetsView : public GameBase {
public:
    void Refresh(const SubbranchAssetsViewModel& model);
    const Ref<UIButton>& GetPurchaseButton() const { return m_PurchaseButton; }
    const Ref<UIButton>& GetLockPurchaseButton() const { return m_LockPurchaseButton; }

private:
    FIELDS(m_PurchaseButton, m_LockPurchaseButton, m_NameText, m_IntroduceText, m_AwardText, m_PriceText,
           m_HeadIcon, m_Mask, m_HasPurchase, m_LockPurchaseButtonTxt)

    Ref<UIButton> m_PurchaseButton;
    Ref<UIButton> m_LockPurchaseButton;
    Ref<Text> m_NameText;
    Ref<Text> m_IntroduceText;
    Ref<Text> m_AwardText;
    Ref<Text> m_PriceText;
    Ref<Image> m_HeadIcon;
    Ref<Node> m_Mask;
    Ref<Node> m_HasPurchase;
    Ref<Text> m_LockPurchaseButtonTxt;
};

/// The assets market: three pages of luxuries that turn diamonds into reputation.
class Pop_SubbranchAssetsList : public PopBase {
public:
    /// Opens once the reputation has reached the settings' threshold; says how far off it is before.
    static Ref<Pop_SubbranchAssetsList> Open();
    void SelectPage(int page);
    int GetPage() const { return m_Page; }

private:
    FIELDS(m_Pages, m_PageLooks, m_Cells, m_TotalReputation)

    void OnEnable() override;
    void OnDisable() override;
    void Fill();
    void OnClickCell(std::size_t cell);

    std::vector<Ref<UIButton>> m_Pages;
    std::vector<Ref<Node>> m_PageLooks;
    std::vector<Ref<SubbranchAssetsView>> m_Cells;
    Ref<Text> m_TotalReputation;
    std::vector<SubbranchAssetsViewModel> m_Shown;
    int m_Page = -1;
};

} // namespace quorin
