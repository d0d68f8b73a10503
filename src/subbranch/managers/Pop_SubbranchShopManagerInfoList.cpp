/*
 * Fills two popups with the same cards: one that turns between the managers and the debris in the
 * bag, and a plain one with the managers alone. Both share the code that fills the cards and the
 * code that answers a tap, and both hand the level-up popup a callback that fills the cards again.
 * Handlers go on in OnEnable and come off in OnDisable, and the two must stay in step.
 */
#include "subbranch/managers/Pop_SubbranchShopManagerInfoList.h"

#include "config/hall/InBagItemCfgs.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "economy/goods/Goods.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/progress/InBagItemUserData.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "subbranch/managers/StackPop_DebrisItemsGrid_4.h"
#include "subbranch/managers/StackPop_SubbranchShopManagerLevelUp.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/goods/BagGrid.h"

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchShopManagerInfoList)
REGISTER_COMPONENT(Pop_SubbranchShopManagerList)

namespace {

constexpr int kManagersPage = 0;
// The page numbers are positions in `m_Pages` and `m_PageLooks`, so the buttons have to be laid
// out with the managers first.
constexpr int kDebrisPage = 1;

/// Every manager on the cards, as the lines order them, and how many of them the player has.
void FillAllManagers(const std::vector<Ref<SubbranchShopManagerView>>& cells, Text& owned) {
    const std::vector<SubbranchShopManagerViewModel> lines = SubbranchShopManagerLines::AllManagers();
    // The cards are fixed and the lines fill them by position. With 12 cards and 9 lines, cards 9
    // to 11 get the null model, which clears what they showed before and makes a tap on them do
    // nothing.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell]->RefreshView(cell < lines.size() ? lines[cell]
                                                     : SubbranchShopManagerViewModel::GetNull());
    // The first number is the managers in the save, the second all those configured.
    owned.SetText(Format(ToLanguage("UI_ShopManagers_Owned_Format2"),
                         GameDataManager::SubbranchShopManagerUserData().mgrs.size(),
                         GameDataManager::ShopManagerCfgs().DesList().size()));
}

/// A tap on a manager's card: his level-up when he is hired, `onLevelUp` after each level he takes there.
void TapManager(const SubbranchShopManagerView& cell, Callback<> onLevelUp) {
    const SubbranchShopManagerViewModel& model = cell.GetModel();
    // A card left over after the last line has nobody to open.
    if (model.isNull)
        return;
    // A manager not yet hired has no level to raise, so the player is only told so.
    if (model.isLocking) {
        TellPlayer("角色未获得");
        return;
    }
    StackPop_SubbranchShopManagerLevelUp::Open(model.characterID, std::move(onLevelUp));
}

} // namespace

Ref<Pop_SubbranchShopManagerInfoList> Pop_SubbranchShopManagerInfoList::Open() {
    return PopManager::Instance().Open<Pop_SubbranchShopManagerInfoList>(
        PopName::Pop_SubbranchShopManagerInfoList);
}

void Pop_SubbranchShopManagerInfoList::OnEnable() {
    PopBase::OnEnable();
    // `page` is captured by value; by reference, each handler would look at a loop variable that
    // is gone by the time of the tap.
    for (std::size_t page = 0; page < m_Pages.size(); ++page)
        m_Pages[page]->onClick.Add(this, [this, page] { TurnToggle(static_cast<int>(page)); });
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell)
        m_Cells[cell]->GetButton().onClick.Add(this, [this, cell] { OnClickCell(cell); });
    // It opens on the managers each time.
    m_Page = -1;
    // TurnToggle also fills both pages, so opening needs no filling of its own.
    TurnToggle(kManagersPage);
}

void Pop_SubbranchShopManagerInfoList::OnDisable() {
    PopBase::OnDisable();
    // Without this, each reopening would add another handler and one tap would open the level-up
    // several times.
    for (const auto& page : m_Pages)
        page->onClick.RemoveAllOf(this);
    for (const auto& cell : m_Cells)
        cell->GetButton().onClick.RemoveAllOf(this);
}

void Pop_SubbranchShopManagerInfoList::TurnToggle(int index) {
    // An unknown page is refused before anything is hidden, so the popup cannot end up with both
    // lists off.
    if (index != kManagersPage && index != kDebrisPage)
        return;
    m_Page = index;
    for (std::size_t page = 0; page < m_PageLooks.size(); ++page)
        m_PageLooks[page]->SetActive(static_cast<int>(page) == index);
    m_ShopManagerSVTran->SetActive(index == kManagersPage);
    m_ShopManagerDebrisSVTran->SetActive(index == kDebrisPage);
    // Both pages are filled whichever one is shown, so each turn also brings the counts up to
    // date.
    FillManagers();
    FillDebris();
}

void Pop_SubbranchShopManagerInfoList::FillManagers() {
    FillAllManagers(m_Cells, *m_Owned);
}

void Pop_SubbranchShopManagerInfoList::FillDebris() {
    std::vector<DefaultGoods> held;
    for (const InBagItemUserDataArgs* item : GameDataManager::InBagItemUserData().GetList()) {
        const InBagItemCfg* config = GameDataManager::InBagItemCfgs().FindConfig(item->ID);
        // Items without a configuration, items that are no manager's debris and stacks run down to
        // 0 are left out.
        if (config && config->IsShopMgrDebris() && item->Count > 0)
            held.emplace_back(item->ID, item->Count);
    }
    ItemDatas cells;
    // Each entry is moved from `held` and not copied, so its goods must not be read after this
    // loop.
    for (DefaultGoods& goods : held)
        cells.emplace_back(DebrisPoolEntry{std::move(goods), {}});
    m_DebrisGrid->SetData(std::move(cells), 0);
    // Still right after the moves: they empty the entries but leave the number of entries in
    // `held` as it was.
    m_NoDebris->SetActive(held.empty());
}

void Pop_SubbranchShopManagerInfoList::OnClickCell(std::size_t cell) {
    // The callback fills the cards again after each level gained, so the list behind the level-up
    // does not keep old values.
    if (cell < m_Cells.size())
        TapManager(*m_Cells[cell], {this, &Pop_SubbranchShopManagerInfoList::FillManagers});
}

// ---- the plain list

Ref<Pop_SubbranchShopManagerList> Pop_SubbranchShopManagerList::Open() {
    return PopManager::Instance().Open<Pop_SubbranchShopManagerList>(PopName::Pop_SubbranchShopManagerList);
}

void Pop_SubbranchShopManagerList::OnEnable() {
    PopBase::OnEnable();
    // The index comes from this loop over the same cards, so the handler uses it without a range
    // test.
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell)
        m_Cells[cell]->GetButton().onClick.Add(this, [this, cell] {
            TapManager(*m_Cells[cell], {this, &Pop_SubbranchShopManagerList::FillManagers});
        });
    // There are no pages here to do the filling, so it is called directly.
    FillManagers();
}

void Pop_SubbranchShopManagerList::OnDisable() {
    PopBase::OnDisable();
    for (const auto& cell : m_Cells)
        cell->GetButton().onClick.RemoveAllOf(this);
}

void Pop_SubbranchShopManagerList::FillManagers() {
    FillAllManagers(m_Cells, *m_Owned);
}

} // namespace quorin
