#pragma once

#include "economy/operations/BaseUseGoodsOperation.h"

#include <string_view>

namespace quorin {

struct HallDecorateCfg;

/// Puts an owned decoration into its slot, once it is delivered. A PC needs its desk.
class UseHallDecOperation final : public BaseUseGoodsOperation {
public:
    explicit UseHallDecOperation(std::string_view goodsID);

    bool CheckUse() override;

    bool showMessage = true;

private:
    void OnUseSuc() override;
    void SaveData() override;

    const HallDecorateCfg* m_Config;
};

} // namespace quorin
