#pragma once

#include "core/enums/HallEnums.h"
#include "screens/menu/MenuTabs.h"
#include "ui/pages/IScrollViewItem.h"

#include <vector>

namespace quorin {

class RecyclingList;

/// A page of the menu that scrolls through rows of cards. Its sample row is an `IScrollViewItem`.
class MenuListPage : public MenuPageBase {
public:
    void Open(int subIndex) override;

    /// The data of each row's cards.
    const std::vector<ItemDatas>& ProvideDatas() const { return CfgsList_; }
    int GetDatasCount() const { return static_cast<int>(CfgsList_.size()); }

protected:
    /// Fills `CfgsList_`, each time that the page opens after having been closed.
    virtual void OnPageSelected() = 0;
    /// Deals cards out into rows of so many. The last row may be shorter.
    static std::vector<ItemDatas> ToRows(const ItemDatas& cards, std::size_t perRow);

    /// An override calls it.
    void OnEnable() override;

    Ref<RecyclingList> m_ScrollView;
    std::vector<ItemDatas> CfgsList_;

private:
    FIELDS(m_ScrollView)

    void OnItemUpdated(int index, Node& row) const;
};

/// The hall's decorations, a row for each slot.
class Menu_SubPage_SplitPage : public MenuListPage {
public:
    /// The slots, in the order in which the game's settings list them.
    static std::vector<HallDecorateTypeEnum> GetTags();

private:
    void OnPageSelected() override;
};

/// The VIP room's decorations, a row for each zone. The bar, which is bought first, leads.
class Menu_SubPage_SplitPage2 : public MenuListPage {
public:
    /// The order of the rows: the bar first, where the room begins, then the other zones.
    static std::vector<HallDecorateTypeEnum> GetZones();

private:
    void OnPageSelected() override;
};

/// The PC games.
class SubMenuPagePCGame : public MenuListPage {
private:
    void OnPageSelected() override;
};

} // namespace quorin
