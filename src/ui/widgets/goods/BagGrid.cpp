/*
 * Cuts a flat list of goods into rows of four and shows them through a recycling list. BagGrid_4
 * owns the rows and hands them out by index when the list asks; BagGrid_Horizontal_4 passes each
 * slot to the cell at the same position.
 */
#include "ui/widgets/goods/BagGrid.h"

#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "save/records/progress/InBagItemUserData.h"

namespace quorin {

REGISTER_COMPONENT(BagGrid_4)
REGISTER_COMPONENT(BagGrid_Horizontal_4)

void BagGrid_4::SetData(ItemDatas goods, int capacity) {
    constexpr std::size_t kSlotsPerRow = 4;
    const std::size_t slots = capacity < 0 ? InBagItemUserData::Capacity : static_cast<std::size_t>(capacity);
    // Pads with empty slots but never cuts goods off: 5 goods with a capacity of 10 make 10 slots,
    // in rows of 4, 4 and 2.
    goods.resize(std::max(goods.size(), slots));

    GoodsListFormated_.clear();
    for (std::size_t slot = 0; slot < goods.size(); ++slot) {
        if (slot % kSlotsPerRow == 0)
            GoodsListFormated_.emplace_back();
        GoodsListFormated_.back().push_back(std::move(goods[slot]));
    }
    UpdateData();
}

void BagGrid_4::UpdateData() {
    ScrollView_->SetSource(
        this, [this] { return static_cast<int>(GoodsListFormated_.size()); },
        [this](int index, Node& row) {
            row.Get<BagGrid_Horizontal_4>()->SetData(GoodsListFormated_.at(static_cast<std::size_t>(index)));
        });
    ScrollView_->Refresh();
}

void BagGrid_Horizontal_4::SetData(const ItemDatas& row) {
    // Goes by cells rather than by goods, so that a short last row blanks the cells it has no
    // goods for.
    for (std::size_t slot = 0; slot < Items_.size(); ++slot)
        if (const auto cell = Items_[slot]->GetInChildren<IScrollViewItem>(Search::All))
            cell->UpdateItem(static_cast<int>(slot), slot < row.size() ? row[slot] : std::any());
}

} // namespace quorin
