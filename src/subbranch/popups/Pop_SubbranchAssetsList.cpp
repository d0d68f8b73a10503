/*
 * Sells luxuries for diamonds, page by page, each purchase bringing reputation. Choosing a page
 * fills m_Shown with its models, and the cells draw them by position, so that a tap on a cell
 * finds its model under the same index. SubbranchAssetsUtility::Buy decides how a tap ends; the
 * popup tells the player the outcome and draws the page again after a purchase.
 */
#include "subbranch/popups/Pop_SubbranchAssetsList.h"

#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/ConditionHelper.h"
#include "economy/rules/DefaultConditioin.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "screens/hud/HudCounters.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchAssetsView)
REGISTER_COMPONENT(Pop_SubbranchAssetsList)

void SubbranchAssetsView::Refresh(const SubbranchAssetsViewModel& model) {
    m_NameText->SetText(ToLanguage(model.itemNameID));
    m_IntroduceText->SetText(ToLanguage(model.itemIntroduceID));
    m_AwardText->SetText("+" + ToBigNumStr(model.itemAward));
    m_PriceText->SetText(ToBigNumStr(model.itemPrice));
    m_HeadIcon->SetSprite(model.resIconName);
    m_LockPurchaseButtonTxt->SetText(SubbranchAssetsUtility::LockText(model));
    // Owned wins over locked, so the two buttons are never on together: an owned luxury shows
    // neither, a locked one the lock button, and the rest the purchase button.
    m_LockPurchaseButton->GetNode().SetActive(model.isLocking && !model.hasBuy);
    m_HasPurchase->SetActive(model.hasBuy);
    m_Mask->SetActive(model.hasBuy || model.isLocking);
    m_PurchaseButton->GetNode().SetActive(!model.hasBuy && !model.isLocking);
}

Ref<Pop_SubbranchAssetsList> Pop_SubbranchAssetsList::Open() {
    const std::int64_t threshold = Subbranch::Setting().ReputionUnlockMaket;
    // The threshold itself is enough: with 100 set, 99 is refused and 100 opens. A refusal returns
    // an empty Ref, which callers have to expect.
    if (GoodsBagUtility::Reputation().GetGoodsCount() < threshold) {
        TellPlayer(Format(ToLanguage("UI_ReputionUnlockMaket_Format1"), threshold));
        return {};
    }
    return PopManager::Instance().Open<Pop_SubbranchAssetsList>(PopName::Pop_SubbranchAssetsList);
}

void Pop_SubbranchAssetsList::OnEnable() {
    PopBase::OnEnable();
    for (std::size_t page = 0; page < m_Pages.size(); ++page)
        m_Pages[page]->onClick.Add(this, [this, page] { SelectPage(static_cast<int>(page)); });
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell) {
        m_Cells[cell]->GetPurchaseButton()->onClick.Add(this, [this, cell] { OnClickCell(cell); });
        // Both buttons share one handler, because Buy also answers for a locked luxury and the
        // handler then tells its condition.
        m_Cells[cell]->GetLockPurchaseButton()->onClick.Add(this, [this, cell] { OnClickCell(cell); });
    }
    // SelectPage ignores the page already shown. Without this reset, a popup enabled again on page
    // 0 would keep its old cells and total.
    m_Page = -1;
    SelectPage(0);
}

void Pop_SubbranchAssetsList::OnDisable() {
    PopBase::OnDisable();
    // The handlers are lambdas with no method to name, so they are removed by their owner.
    for (const auto& page : m_Pages)
        page->onClick.RemoveAllOf(this);
    for (const auto& cell : m_Cells) {
        cell->GetPurchaseButton()->onClick.RemoveAllOf(this);
        cell->GetLockPurchaseButton()->onClick.RemoveAllOf(this);
    }
}

void Pop_SubbranchAssetsList::SelectPage(int page) {
    if (page == m_Page)
        return;
    m_Page = page;
    for (std::size_t each = 0; each < m_PageLooks.size(); ++each)
        m_PageLooks[each]->SetActive(static_cast<int>(each) == page);
    Fill();
}

void Pop_SubbranchAssetsList::Fill() {
    // With two models and four cells, cells 0 and 1 are drawn and 2 and 3 hidden; models beyond
    // the last cell aren't shown.
    m_Shown = SubbranchAssetsUtility::GetPage(m_Page);
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell) {
        m_Cells[cell]->GetNode().SetActive(cell < m_Shown.size());
        if (cell < m_Shown.size())
            m_Cells[cell]->Refresh(m_Shown[cell]);
    }
    m_TotalReputation->SetText(ToBigNumStr(GoodsBagUtility::Reputation().GetGoodsCount()));
}

void Pop_SubbranchAssetsList::OnClickCell(std::size_t cell) {
    if (cell >= m_Shown.size())
        return;
    // A copy, so that the award told below doesn't hang on m_Shown, which Fill replaces.
    const SubbranchAssetsViewModel model = m_Shown[cell];
    switch (SubbranchAssetsUtility::Buy(model)) {
    case SubbranchAssetsUtility::Purchase::Locked:
        TellPlayer(
            ConditionHelper::ConvertToString(DefaultConditioin(model.conditionType, model.conditionValues)));
        return;
    case SubbranchAssetsUtility::Purchase::DiamondsShort:
        TellPlayer("钻石不足");
        return;
    case SubbranchAssetsUtility::Purchase::AlreadyOwned:
        return;
    case SubbranchAssetsUtility::Purchase::Bought:
        TellPlayer(Format(ToLanguage("UI_MessageAddReputation_Format1"), ToBigNumStr(model.itemAward)));
        if (const Ref<FuncButton_Reputation> counter = FuncButton_Reputation::Instance())
            counter->FlyReputationToUI(m_Cells[cell]->GetNode());
        // Drawn again so that the cell shows its new state and the total takes in the award.
        Fill();
    }
}

} // namespace quorin
