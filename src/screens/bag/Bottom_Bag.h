#pragma once

#include "core/base/GameBase.h"
#include "ui/popups/StackPopBase.h"

#include <string>
#include <vector>

namespace quorin {

class BagGrid_4;
class InBagItem;
class RecyclingList;
class Text;

/// A strip of bag slots along the foot of a screen, for the goods that the screen can spend.
class Bottom_Bag : public GameBase {
public:
    void SetDatas(std::vector<std::string> goodsIDs);
    void SetTopic(const std::string& topic);
    void Close();
    /// The slot that shows the goods, if any.
    Ref<InBagItem> FindItem(const std::string& id) const;

private:
    FIELDS(scrollView, m_Topic)

    Ref<RecyclingList> scrollView;
    OptionalRef<Text> m_Topic;
    std::vector<std::string> DataIDs_;
};

/// A titled grid of goods. Whoever opens it sets the title and fills the grid.
class StackPop_ItemsGrid_4 : public StackPopBase {
public:
    BagGrid_4& GetBagGrid() const { return *BagGrid_; }
    Text& GetTopic() const { return *Topic_; }

private:
    FIELDS(BagGrid_, Topic_)

    Ref<BagGrid_4> BagGrid_;
    Ref<Text> Topic_;
};

} // namespace quorin
