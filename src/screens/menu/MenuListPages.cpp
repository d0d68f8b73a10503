/*
 * Supplies the menu's scrolling pages with rows of cards. Open has the page build CfgsList_ in
 * OnPageSelected, then connects the list, which asks for the number of rows and has OnItemUpdated
 * pass a row's data to its view. The decoration pages make a row for each slot, while the PC games
 * are sorted and cut into rows of equal length.
 */
#include "screens/menu/MenuListPages.h"

#include "config/hall/HallDecoratCfgs.h"
#include "config/hall/PcGameCfgs.h"
#include "config/settings/GameSettings.h"
#include "core/log/LLog.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"
#include "ui/root/GuideState.h"

#include <algorithm>
#include <set>
#include <span>

namespace quorin {

namespace {

constexpr std::size_t kGamesPerRow = 4;

/// A row for each of the slots that has any decorations.
std::vector<ItemDatas> RowsBySlot(std::span<const HallDecorateCfg> decorations,
                                  const std::vector<HallDecorateTypeEnum>& slots) {
    std::vector<ItemDatas> rows;
    for (const HallDecorateTypeEnum slot : slots) {
        ItemDatas cards;
        // The reference matters: the card holds the address of the config's own entry, which must
        // outlive the rows. A copy made in the loop would leave it dangling.
        for (const HallDecorateCfg& decoration : decorations)
            if (decoration.GetDecType() == slot)
                cards.emplace_back(&decoration);
        if (!cards.empty())
            rows.push_back(std::move(cards));
    }
    return rows;
}

} // namespace

REGISTER_COMPONENT(MenuListPage)
REGISTER_COMPONENT(Menu_SubPage_SplitPage)
REGISTER_COMPONENT(Menu_SubPage_SplitPage2)
REGISTER_COMPONENT(SubMenuPagePCGame)

void MenuListPage::Open(int subIndex) {
    if (!IsOpen()) {
        // The rows come first, since the list draws from CfgsList_ as soon as it is refreshed. A
        // page already open skips all this and just passes on the sub-index.
        OnPageSelected();
        m_ScrollView->SetSource(
            this, [this] { return GetDatasCount(); },
            [this](int index, Node& row) { OnItemUpdated(index, row); });
        m_ScrollView->Refresh();
    }
    MenuPageBase::Open(subIndex);
}

std::vector<ItemDatas> MenuListPage::ToRows(const ItemDatas& cards, std::size_t perRow) {
    std::vector<ItemDatas> rows;
    for (const std::any& card : cards) {
        // A new row begins at the start and whenever the last is full: 9 cards at 4 per row make
        // rows of 4, 4 and 1. No cards make no rows.
        if (rows.empty() || rows.back().size() == perRow)
            rows.emplace_back();
        rows.back().push_back(card);
    }
    return rows;
}

void MenuListPage::OnEnable() {
    // Tutorials point at the first cards, and do not let the player scroll back to them.
    if (!IsTutorialRunning())
        return;
    m_ScrollView->JumpTo(0);
    m_ScrollView->Refresh();
}

void MenuListPage::OnItemUpdated(int index, Node& row) const {
    // The bounds are checked while the index is still signed; a negative one would turn into a
    // huge position in the cast below.
    if (index >= 0 && index < GetDatasCount())
        row.Get<IScrollViewItem>()->UpdateItem(index, CfgsList_[static_cast<std::size_t>(index)]);
}

std::vector<HallDecorateTypeEnum> Menu_SubPage_SplitPage::GetTags() {
    std::vector<HallDecorateTypeEnum> tags;
    for (const std::string& name : GameDataManager::GameSetting().HallDecTagEnumsOrder) {
        // A misspelt name in the settings is logged and skipped, so the other slots keep their
        // order. A slot that the settings leave out gets no row.
        if (const auto tag = ParseEnum<HallDecorateTypeEnum>(name))
            tags.push_back(*tag);
        else
            LLog::e("大厅装饰Tag顺序配置", "大厅配置枚举错误" + name);
    }
    return tags;
}

void Menu_SubPage_SplitPage::OnPageSelected() {
    // Built anew at each opening, unlike the two pages below, which keep their rows once they have
    // any.
    CfgsList_ = RowsBySlot(GameDataManager::HallDecoratCfgs().hallDecoratCfgs(), GetTags());
}

std::vector<HallDecorateTypeEnum> Menu_SubPage_SplitPage2::GetZones() {
    // The set drops repeated slots and sorts the rest by enum value.
    std::set<HallDecorateTypeEnum> others;
    for (const HallDecorateCfg& decoration : GameDataManager::HallDecoratCfgs().vipDecoratCfgs())
        others.insert(decoration.GetDecType());
    // Taken out here because it is put in front below; otherwise the bar counter would have two
    // rows. If it has no decorations, RowsBySlot leaves its row out.
    others.erase(HallDecorateTypeEnum::BarcounterZone);

    std::vector zones{HallDecorateTypeEnum::BarcounterZone};
    zones.insert(zones.end(), others.begin(), others.end());
    return zones;
}

void Menu_SubPage_SplitPage2::OnPageSelected() {
    if (CfgsList_.empty())
        CfgsList_ = RowsBySlot(GameDataManager::HallDecoratCfgs().vipDecoratCfgs(), GetZones());
}

void SubMenuPagePCGame::OnPageSelected() {
    if (!CfgsList_.empty())
        return;
    std::vector<const PcGameCfg*> games = GameDataManager::PcGameCfgs().GetListCopy();
    // Games with an equal Order stay in the order of the config. Sorting a copy leaves the
    // config's own list untouched.
    std::ranges::stable_sort(games, {}, &PcGameCfg::Order);
    ItemDatas ids;
    // The card looks for a `std::string` in the value, and would hide if it were given another
    // type, such as the config pointer.
    for (const PcGameCfg* game : games)
        ids.emplace_back(game->ID);
    CfgsList_ = ToRows(ids, kGamesPerRow);
}

} // namespace quorin
