#pragma once

#include "config/subbranch/PKDebrisPoolCfgs.h"
#include "ui/popups/StackPopBase.h"

#include <vector>

namespace quorin {

class Image;
class Text;

/// Every shard that a debris store can give, four to a row, highest rank first.
class Stack_SubbranchDebrisScrollView : public StackPopBase {
public:
    static Ref<Stack_SubbranchDebrisScrollView> Open(const std::vector<PKDebrisPoolCfg>& list);
    void SetData(const std::vector<PKDebrisPoolCfg>& list);

private:
    FIELDS(m_ScrollView)

    /// The cells of the grid, in reading order.
    std::vector<Ref<Image>> m_ScrollView;
};

} // namespace quorin
