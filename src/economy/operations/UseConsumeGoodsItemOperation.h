#pragma once

#include "economy/operations/BaseUseGoodsOperation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorin {

/// What a bag item does when it is used.
class IUseConsumeRealize : public IUseGoodsOperation {
public:
    virtual bool CanUse() = 0;
};

/// Port: the effects of the items that have one.
class UseGoodsRealizers {
public:
    virtual ~UseGoodsRealizers() = default;
    /// A new realizer; null for an item without an effect.
    virtual std::unique_ptr<IUseConsumeRealize> Find(std::string_view id) = 0;
};

/// Takes items out of the bag and applies their effect.
class UseConsumeGoodsItemOperation final : public BaseUseGoodsOperation {
public:
    UseConsumeGoodsItemOperation(std::string goodsID, std::int64_t count);

    bool CheckUse() override;

private:
    void OnUseSuc() override;
    /// The bag saves itself.
    void SaveData() override {}

    std::string m_GoodsID;
    std::int64_t m_Count;
    std::unique_ptr<IUseConsumeRealize> goodsRealizer;
};

} // namespace quorin
