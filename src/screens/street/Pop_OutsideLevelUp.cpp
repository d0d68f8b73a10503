#include "screens/street/Pop_OutsideLevelUp.h"

#include "characters/street/OutsideLevelupPurchaseOperation.h"
#include "config/hall/HallOutsideCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/models/DataGroups.h"
#include "ui/tools/DisplayObjectGroup.h"
#include "ui/widgets/goods/GoodsNames.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/text/DoubleEffects.h"

namespace quorin {

REGISTER_COMPONENT(OutsideLevelUp_Illusion)
REGISTER_COMPONENT(OutsideLevelUp_ButtonZone)
REGISTER_COMPONENT(Pop_OutsideLevelUp)

void OutsideLevelUp_Illusion::UpdateItem(const HallOutsideCfg& level) const {
    m_Picture->SetSprite(SpriteName(level.ItemIcon));
    m_Name->SetText(ToLanguage(level.NameID));
}

void OutsideLevelUp_ButtonZone::UpdateItem(const HallOutsideCfg& level) const {
    LevelUpButton_->SetPrice(level.ConsumeCoin, "UI_OutsideLevelUpButton", GoodsResNameString::RES_ICON_COIN);
    NeedVip_->SetText(
        Format(ToLanguage("需要 {0} {1}"), ToSpriteText(GoodsResNameString::RES_ICON_VIP), level.NeedVIP));
}

void Pop_OutsideLevelUp::OnInited() {
    GetLevelUpButton().onClick.Add(this, &Pop_OutsideLevelUp::OnClickLevelUpButton);
}

void Pop_OutsideLevelUp::Opened() {
    constexpr int kFlexibleRows = 3;
    const HallOutsideDataGroup street;
    if (!street.configLv)
        return Close();

    const HallOutsideCfg* next = street.configLvNext;
    DiffStyle_->Display(next ? OutsideLevelUp_UIStyle::CanLevelUp : OutsideLevelUp_UIStyle::LevelMax);
    CurrentLevel_->UpdateItem(*street.configLv);
    Effects_->SetTexts(street.configLv->DescriptionCurrent,
                       next ? next->DescriptionCurrent : std::vector<std::string>(), kFlexibleRows);
    if (!next)
        return;
    NextLevel_->UpdateItem(*next);
    ButtonZone_->UpdateItem(*street.configLv);
}

void Pop_OutsideLevelUp::OnClickLevelUpButton() {
    if (OutsideLevelupPurchaseOperation().Purchase())
        Close();
}

} // namespace quorin
