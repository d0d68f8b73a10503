/*
 * Supplies the two album pages with their rows and counters, and passes a customer id on to the
 * card popup. `ProvideDatas` collects a page's items and cuts them into rows, `OnPageSelected`
 * writes how many the player has out of how many there are, and `TogglePageEnable` shows or hides
 * that counter with the page. The figures are read from the config tables and the save each time.
 */
#include "screens/collection/Pop_Collection.h"

#include "config/esports/ESportsMatchCfgs.h"
#include "config/people/CustomerCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/esports/ESportsMatchUserData.h"
#include "save/records/people/CustomerUserData.h"
#include "screens/collection/CollectionInfoBoard.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_Collection)
REGISTER_COMPONENT(Collection_SubPage_1)
REGISTER_COMPONENT(Collection_SubPage_2)
REGISTER_COMPONENT(StackPop_Collection)

namespace {

constexpr std::size_t kCustomersPerRow = 3;
constexpr std::size_t kTrophiesPerRow = 2;

/// Cuts the items into rows; the last may be shorter.
ItemDatas ToRows(const ItemDatas& items, std::size_t perRow) {
    ItemDatas rows;
    // Seven items at three per row give starts 0, 3 and 6, and `min` ends the last row at 7, so
    // the rows hold 3, 3 and 1. No items give no rows. `perRow` must be above 0, or the loop would
    // not advance.
    for (std::size_t i = 0; i < items.size(); i += perRow)
        rows.emplace_back(
            ItemDatas(items.begin() + static_cast<std::ptrdiff_t>(i),
                      items.begin() + static_cast<std::ptrdiff_t>(std::min(i + perRow, items.size()))));
    return rows;
}

} // namespace

ItemDatas Collection_SubPage_1::ProvideDatas() {
    std::vector<const CustomerCfg*> customers = GameDataManager::CustomerCfgs().GetListCopy();
    // Sorts a local list, not the table's own; customers with equal `Order` keep their order in
    // the table.
    std::ranges::stable_sort(customers, {}, &CustomerCfg::Order);
    ItemDatas ids;
    for (const CustomerCfg* customer : customers)
        ids.emplace_back(customer->ID);
    return ToRows(ids, kCustomersPerRow);
}

void Collection_SubPage_1::OnPageSelected() {
    const auto& customers = GameDataManager::CustomerCfgs().DesList();
    CustomerUserData& records = GameDataManager::CustomerUserData();
    const auto hasCome = [&records](const CustomerCfg& row) {
        const CustomerUserDataArgs* record = records.GetOrNewCustomer(row.ID);
        return record && record->IsCome;
    };
    // With 12 of 40 customers seen, the text receives 12 and 40, in that order.
    const auto isComeCount = std::ranges::count_if(customers, hasCome);
    m_TextCusTag->SetText(
        Format(ToLanguage("UI_Collection_Page1_Tag_Format2"), isComeCount, customers.size()));
}

void Collection_SubPage_1::TogglePageEnable(bool isOn) {
    BaseSubPage::TogglePageEnable(isOn);
    // Switched with the page, so that the counter of a page that is off does not stay on view.
    m_TextCusTag->GetNode().SetActive(isOn);
}

ItemDatas Collection_SubPage_2::ProvideDatas() {
    ItemDatas won;
    // `Collection_Page_2_Element` unpacks an item as exactly this history type and hides itself
    // for another. The order is that of the dictionary.
    for (const auto& [id, history] : GameDataManager::ESportsMatchUserData().MatchHistoryDic_)
        won.emplace_back(history);
    return ToRows(won, kTrophiesPerRow);
}

void Collection_SubPage_2::OnPageSelected() {
    const std::size_t ownCount = GameDataManager::ESportsMatchUserData().MatchHistoryDic_.size();
    const std::size_t maxCount = GameDataManager::ESportsMatchCfgs().DesList().size();
    // Tests the same dictionary that `ProvideDatas` reads, so the notice appears just when there
    // are no rows.
    m_ShowIfEmpty->SetActive(ownCount == 0);
    m_TextTrophyTag->SetText(Format(ToLanguage("UI_Collection_Page2_Tag_Format2"), ownCount, maxCount));
}

void Collection_SubPage_2::TogglePageEnable(bool isOn) {
    BaseSubPage::TogglePageEnable(isOn);
    m_TextTrophyTag->GetNode().SetActive(isOn);
}

void StackPop_Collection::SetID(const std::string& targetID) {
    m_CollectionInfoBoard->SetID(targetID);
}

} // namespace quorin
