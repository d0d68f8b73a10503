/*
 * Keeps a list of goods ids and lets a recycling list pull from it, asking for the number of rows
 * and then for each row to be filled by index. Searching for an item goes the other way, through
 * the slots under this node and the goods they hold.
 */
#include "screens/bag/Bottom_Bag.h"

#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "screens/bag/InBagItem.h"

namespace quorin {

REGISTER_COMPONENT(Bottom_Bag)
REGISTER_COMPONENT(StackPop_ItemsGrid_4)

void Bottom_Bag::SetDatas(std::vector<std::string> goodsIDs) {
    DataIDs_ = std::move(goodsIDs);
    // Each id travels as a string, which makes InBagItem look up the bag's count for it. Both
    // callbacks read the member, so they see the ids of the latest call.
    const auto fill = [this](int index, Node& row) {
        if (const auto item = row.GetInChildren<IScrollViewItem>(Search::All))
            item->UpdateItem(index, std::any(DataIDs_.at(static_cast<std::size_t>(index))));
    };
    scrollView->SetSource(this, [this] { return static_cast<int>(DataIDs_.size()); }, fill);
    scrollView->Refresh();
}

void Bottom_Bag::SetTopic(const std::string& topic) {
    if (m_Topic)
        m_Topic->SetTextId(TextId(topic));
}

void Bottom_Bag::Close() {
    GetNode().Destroy();
}

// An id that no slot holds gives an empty reference, even if it is in the data.
Ref<InBagItem> Bottom_Bag::FindItem(const std::string& id) const {
    for (const Ref<InBagItem>& item : GetNode().GetAllInChildren<InBagItem>(Search::All))
        if (item->GetCatchGoods() && item->GetCatchGoods()->GetGoodsID() == id)
            return item;
    return {};
}

} // namespace quorin
