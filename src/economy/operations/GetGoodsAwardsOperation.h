#pragma once

#include "economy/goods/Goods.h"

#include <vector>

namespace quorin {

class IGetAwardsOperation {
public:
    virtual ~IGetAwardsOperation() = default;
    virtual bool ClaimAwards() = 0;
};

/// Puts goods into the bag and shows the player what he got.
class GetGoodsAwardsOperation : public IGetAwardsOperation {
public:
    explicit GetGoodsAwardsOperation(std::vector<DefaultGoods> goods) : m_Goods(std::move(goods)) {}

    bool ClaimAwards() override;
    /// After the claim, multiplied as they were paid.
    const std::vector<DefaultGoods>& goods() const { return m_Goods; }
    static std::vector<DefaultGoods> GetMul(const std::vector<DefaultGoods>& goods, int mult);
    /// Goods that come as a part of something else, which shows them: into the bag without a word. Counts of
    /// 0 are passed over. False if one of them found no room, or was below 0 or no number, which it passes
    /// over too.
    static bool PutInBag(const std::vector<DefaultGoods>& goods);

    bool showMessage = true;
    int mul = 1;

private:
    std::vector<DefaultGoods> m_Goods;
};

} // namespace quorin
