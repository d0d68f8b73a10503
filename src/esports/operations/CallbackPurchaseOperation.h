/*
 * Carries the price, the conditions and the effect of a purchase as values fixed at construction,
 * and gives them to the base class through its overrides.
 */
#pragma once

#include "economy/operations/BasePurchaseOperation.h"

#include <functional>
#include <utility>
#include <vector>

namespace quorin {

/// A purchase whose effect is the caller's: the ladder's runes level up through it.
class CallbackPurchaseOperation final : public BasePurchaseOperation {
public:
    // The callbacks are stored, so whatever they capture by reference must outlive this operation.
    CallbackPurchaseOperation(std::vector<DefaultConsume> consume, std::vector<DefaultConditioin> cond,
                              std::function<bool()> tryClaim, std::function<void()> onClaim = {})
        : m_Consume(std::move(consume)),
          m_Conditions(std::move(cond)),
          m_TryClaim(std::move(tryClaim)),
          m_OnClaim(std::move(onClaim)) {}

    std::vector<DefaultConditioin> GetPurchaseCondition() const override { return m_Conditions; }
    std::vector<DefaultConsume> GetPurchaseConsume() const override { return m_Consume; }

private:
    // Without a callback the claim is refused, just as when the callback returns false. The test
    // comes first because calling an empty std::function throws.
    bool SetClaimGoods() override { return m_TryClaim && m_TryClaim(); }
    void OnClaim() override {
        if (m_OnClaim)
            m_OnClaim();
    }

    std::vector<DefaultConsume> m_Consume;
    std::vector<DefaultConditioin> m_Conditions;
    std::function<bool()> m_TryClaim;
    std::function<void()> m_OnClaim;
};

} // namespace quorin
