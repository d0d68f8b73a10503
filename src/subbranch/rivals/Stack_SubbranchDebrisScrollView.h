#pragma once

#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "ui/pages/IScrollViewItem.h"
#include "ui/popups/StackPopBase.h"

#include <vector>

namespace quorin {

class BagGrid_4;
class Image;
class Text;

/// Every shard that a debris store can give, four to a row, highest rank first.
class Stack_SubbranchDebrisScrollView : public StackPopBase {
public:
    static Ref<Stack_SubbranchDebrisScrollView> Open(const std::vector<PKDebrisPoolCfg>& list);
    void SetData(const std::vector<PKDebrisPoolCfg>& list);

private:
    FIELDS(m_ScrollView)

    Ref<BagGrid_4> m_ScrollView;
};

/// One shard of that grid, framed by its manager's rank; its data is the shard's goods id.
class SubbranchDebrisShardCell : public Component, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;

private:
    FIELDS(m_Frame, m_Face, m_Name)

    Ref<Image> m_Frame;
    Ref<Image> m_Face;
    Ref<Text> m_Name;
};

} // namespace quorin
