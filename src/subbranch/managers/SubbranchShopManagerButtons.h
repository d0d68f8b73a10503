#pragma once

#include "screens/hud/FuncButton.h"

namespace quorin {

/// The flagship's button to the hiring screen.
class FuncButton_Subbranch_FindShopManager : public FuncButton<FuncButton_Subbranch_FindShopManager> {
public:
    void OnClickButton() override;
};

/// The flagship's button to the list of every manager and the shards in the bag.
class FuncButton_Subbranch_ShopManager : public FuncButton<FuncButton_Subbranch_ShopManager> {
public:
    void OnClickButton() override;
};

} // namespace quorin
