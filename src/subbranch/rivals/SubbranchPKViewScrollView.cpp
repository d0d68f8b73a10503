/*
 * Fills the two-candidate rows of the duel's line-up list and passes taps on to whoever supplied
 * the callback. A row hands a present fighter to its item, callback first and data second. On a
 * tap the item works out whether the player wants to choose or remove that fighter and then calls
 * back; it never changes the fighter's chosen flag itself.
 */
#include "subbranch/rivals/SubbranchPKViewScrollView.h"

#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchPKViewScrollViewCellItem)
REGISTER_COMPONENT(SubbranchPKViewScrollViewCell)

void SubbranchPKViewScrollViewCellItem::OnEnable() {
    GameBase::OnEnable();
    m_Button->onClick.Add(this, &SubbranchPKViewScrollViewCellItem::Btn_OnClick);
}

void SubbranchPKViewScrollViewCellItem::OnDisable() {
    GameBase::OnDisable();
    m_Button->onClick.RemoveAllOf(this);
}

void SubbranchPKViewScrollViewCellItem::UpdateData(const PKFighter& data) {
    // A null fighter still replaces the model, so later taps are ignored, while the old labels
    // stay as they were.
    model = data;
    if (!model)
        return;
    m_Chosen->SetActive(model->isSlect);
    m_Icon->SetSprite(model->iconResName);
    m_Level->SetText(Format(ToLanguage("UI_Manager_Level_Format1"), model->lv));
    m_UserName->SetText(SubbranchShopManagerLooks::ColouredName(model->name, model->rank));
    m_Business->SetText(std::to_string(model->Business));
    m_Negotiate->SetText(std::to_string(model->Negotiate));
    m_Manager->SetText(std::to_string(model->Management));
    m_Rank_icon->SetSprite(SubbranchShopManagerLooks::RankSprite(model->rank));
}

void SubbranchPKViewScrollViewCellItem::Btn_OnClick() {
    if (!model)
        return;
    // Set before the call, so that the callback can read it through ClickSelect(). A fighter
    // already in the line-up gives false.
    clickSelect = !model->isSlect;
    onClickCall(model);
}

void SubbranchPKViewScrollViewCell::UpdateContent(const PKFighter& first, const PKFighter& second,
                                                  Callback<const PKFighter&> onClick) {
    for (const auto& [item, fighter] : {std::pair{item1, first}, std::pair{item2, second}}) {
        item->GetNode().SetActive(static_cast<bool>(fighter));
        if (!fighter)
            continue;
        item->Init(onClick);
        item->UpdateData(fighter);
    }
}

} // namespace quorin
