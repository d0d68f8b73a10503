#include "minigames/vip/LotteryItems.h"

#include "engine/scene/Register.h"
#include "ui/buttons/UIButton.h"
#include "ui/widgets/goods/GoodsItems.h"

namespace quorin {

REGISTER_COMPONENT(LotteryItems)

void LotteryItems::OnEnable() {
    Button_->onClick.Add(this, &LotteryItems::OnClickButton);
}

void LotteryItems::OnDisable() {
    Button_->onClick.Remove(this, &LotteryItems::OnClickButton);
}

void LotteryItems::SetAward(const std::optional<BaseGoods>& award) {
    if (!award)
        return;
    _Award = award;
    GoodsItems_->SetGoods(*award);
    _ReadItemID = award->GetGoodsID();
    Button_->SetInteractable(!_ReadItemID.empty() && award->GetConfigGoodsType() == GoodsTypeEnum::inBagItem);
}

void LotteryItems::SetFocus() {
    _IsFocused = true;
    ShowOnFocus_->SetActive(true);
}

void LotteryItems::LoseFocus() {
    _IsFocused = false;
    ShowOnFocus_->SetActive(false);
}

void LotteryItems::SetClaimed(bool isClaimed) {
    _IsClaimed = isClaimed;
    ShowOnClaimed_->SetActive(isClaimed);
}

void LotteryItems::OnClickButton() const {
    GoodsItems::ShowIntroduce(_ReadItemID);
}

} // namespace quorin
