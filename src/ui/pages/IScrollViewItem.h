#pragma once

#include <any>
#include <vector>

namespace quorin {

/// The data of a list's rows, or of a row's cells.
using ItemDatas = std::vector<std::any>;

template <class Range>
ItemDatas ToItemDatas(const Range& items) {
    return ItemDatas(std::begin(items), std::end(items));
}

/// A row or cell of a list. It knows which type its data has; a cell beyond the data gets an empty one.
class IScrollViewItem {
public:
    virtual ~IScrollViewItem() = default;
    virtual void UpdateItem(int index, const std::any& data) = 0;
};

} // namespace quorin
