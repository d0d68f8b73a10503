/*
 * Puts the first unmet condition of a locked card into words, as a short caption or as a message
 * on the screen.
 */
#include "screens/menu/FindConditions.h"

#include "config/rules/CfgCondition.h"
#include "config/rules/RuleEnums.h"
#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "economy/rules/ConditionHelper.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsNames.h"

namespace quorin {

std::string GetLockCaption(const std::vector<CfgCondition>& finds) {
    const ICondition* unmet = ConditionHelper::GetNotMeetCondition(finds);
    // An unmet needVIP condition with the value 5 gives the VIP icon, a space and "5". Other
    // conditions, or none unmet, give the general caption.
    if (unmet && unmet->GetConditionType() == EnumName(ConditionTypeEnum::needVIP))
        return ToSpriteText(GoodsResNameString::RES_ICON_VIP) + " " + unmet->GetMainConditionValue();
    return ToLanguage("UI_Menu_Locked");
}

void ExplainLock(const std::vector<CfgCondition>& finds) {
    if (const ICondition* unmet = ConditionHelper::GetNotMeetCondition(finds))
        UIManager::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet));
}

} // namespace quorin
