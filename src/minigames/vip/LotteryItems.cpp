/*
 * Keeps one prize slot in step with its state: SetAward stores the goods and draws them, while the
 * focus and claimed calls set a flag and show or hide its marker. A tap passes the id stored by
 * SetAward to the description.
 */
#include "minigames/vip/LotteryItems.h"

#include "engine/scene/Register.h"
#include "engine/text/Text.h"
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
    Award_ = award;
    GoodsItems_->SetGoods(*award);
    if (Name_) {
        // A prize without a config row clears the text, so no earlier name stays.
        const IGoodsConfig* row = award->GetConfig();
        if (row)
            Name_->SetTextId(TextId(row->GetGoodsName()));
        else
            Name_->SetText({});
    }
    ReadItemID_ = award->GetGoodsID();
    // A prize with no id, or of another type, cannot be tapped.
    Button_->SetInteractable(!ReadItemID_.empty() && award->GetConfigGoodsType() == GoodsTypeEnum::inBagItem);
}

void LotteryItems::SetFocus() {
    IsFocused_ = true;
    ShowOnFocus_->SetActive(true);
}

void LotteryItems::LoseFocus() {
    IsFocused_ = false;
    ShowOnFocus_->SetActive(false);
}

void LotteryItems::SetClaimed(bool isClaimed) {
    IsClaimed_ = isClaimed;
    ShowOnClaimed_->SetActive(isClaimed);
}

void LotteryItems::OnClickButton() const {
    GoodsItems::ShowIntroduce(ReadItemID_);
}

} // namespace quorin
