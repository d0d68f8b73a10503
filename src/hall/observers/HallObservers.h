#pragma once

#include "core/base/BaseObserver.h"

#include <string>

namespace quorin {

struct OnBagGoodsItemCountChangedArgs;

/// Announces each decoration once, when the shop reveals it.
class HallDecObserver : public BaseObserver {
public:
    HallDecObserver();
    void Clear() override;
    void CheckNewDecIfFinds() const;
};

/// Announces each PC game once, when the members have grown enough for the shop to reveal it.
class PCGameObserver : public BaseObserver {
public:
    PCGameObserver();
    void Clear() override;
    void CheckFinds() const;

private:
    void ItemChanged(const OnBagGoodsItemCountChangedArgs& args) const;
};

/// Litters the hall now and then, once the first tutorial is over.
class RubbishObserver : public BaseObserver {
public:
    void Init();
    void Clear() override;
    void TryCreateRubbish() const;
};

} // namespace quorin
