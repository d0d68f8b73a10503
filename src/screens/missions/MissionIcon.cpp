#include "screens/missions/MissionIcon.h"

#include "config/rules/EnumCell.h"
#include "economy/goods/Goods.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(MissionIcon)

void MissionIcon::Show(std::string_view actionType, std::string_view targetID) {
    if (GameDataManager::FindGoodsType(targetID) != GoodsTypeEnum::Nil) {
        m_Image->SetSprite(SpriteName(GetGoodsConfig(targetID)->GetIconResName()));
        return;
    }
    const auto action = ParseEnumCell<ActionConditionTypeEnum>(actionType);
    const SpriteName* sprite = action ? m_Actions.Find(*action) : nullptr;
    m_Image->SetSprite(sprite ? *sprite : m_Otherwise);
}

} // namespace quorin
