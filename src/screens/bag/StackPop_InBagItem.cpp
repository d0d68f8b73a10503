/*
 * Wraps the shared item description in a popup and adds a bottom area with either the owned count
 * or a button that uses one. The caller sets the id first, which fills the description and the
 * count, and then chooses what the bottom shows. Using an item goes through an operation whose
 * result decides whether the popup closes.
 */
#include "screens/bag/StackPop_InBagItem.h"

#include "config/hall/InBagItemCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/text/BigNumTool.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/operations/UseConsumeGoodsItemOperation.h"
#include "engine/base/Format.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "screens/bag/GoodsIntroduce.h"
#include "ui/root/UIManager.h"
#include "ui/tools/DisplayObjectGroup.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(StackPop_InBagItem)

void StackPop_InBagItem::SetID(const std::string& targetID) {
    m_ReadID = targetID;
    m_GoodsIntroduce->SetID(targetID);

    // The count is read here and nowhere else in this class, so showing a later amount takes
    // another SetID.
    const std::int64_t count = GoodsBagUtility::GetGoods(targetID).GetGoodsCount();
    const InBagItemCfg* row = GameDataManager::InBagItemCfgs().FindConfig(targetID);
    const auto isListed = [this](const std::string& typeOrID) {
        return std::ranges::find(m_BigNumShowTypesOrID, typeOrID) != m_BigNumShowTypesOrID.end();
    };
    // The list mixes ids and types, so the id is tried first and then the type from the config
    // row. Without a row only the id can match. Other counts are written out in full.
    const bool isShort = isListed(targetID) || (row && isListed(row->ItemType));
    m_OwnCountText->SetText(Format(ToLanguage("UI_PopInBagItem_OwnCount_Format1"),
                                   isShort ? ToBigNumStr(count) : std::to_string(count)));
}

// The button and the count share the bottom area, so showing one replaces the other.
void StackPop_InBagItem::SetUseButton(bool isVisible) {
    using enum StackPop_InBagItemDisplay;
    m_BottomGroup->Display(isVisible ? Use : OwnCount);
}

void StackPop_InBagItem::Opened() {
    m_BottomGroup->Display(StackPop_InBagItemDisplay::OwnCount);
}

void StackPop_InBagItem::OnEnable() {
    StackPopBase::OnEnable();
    m_UseButton->onClick.Add(this, &StackPop_InBagItem::OnUseClicked);
}

void StackPop_InBagItem::OnDisable() {
    StackPopBase::OnDisable();
    m_UseButton->onClick.Remove(this, &StackPop_InBagItem::OnUseClicked);
}

// The row is checked before the operation runs, so an id without config consumes nothing. If the
// use fails, the popup stays open and no success message appears.
void StackPop_InBagItem::OnUseClicked() {
    const InBagItemCfg* row = GameDataManager::InBagItemCfgs().FindConfig(m_ReadID);
    if (!row || !UseConsumeGoodsItemOperation(m_ReadID, 1).Use())
        return;
    UIManager::ShowMessageCenter(
        Format(ToLanguage("Msg_UseItemSuc_Format1"), row ? ToLanguage(row->NameID) : std::string()));
    Close();
}

} // namespace quorin
