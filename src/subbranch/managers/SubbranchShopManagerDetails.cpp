/*
 * Fills a manager's card from his config, the player's record of him and the record of the floor's
 * storefront. Show finds his skill at the owned level, compares its benefit type with the floor's
 * store type, and hands the texts of that level to ShopManagerLevelTexts. That part takes the
 * level as an argument, so it can show a level the player has not reached yet. Nothing is watched
 * for changes: a card is brought up to date by calling Show again.
 */
#include "subbranch/managers/SubbranchShopManagerDetails.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/SubbranchFormula.h"

namespace quorin {

REGISTER_COMPONENT(SubbranchShopManagerDetails)

void ShopManagerLevelTexts::Show(const ShopManagerCfg& config, int shown, bool suitsFloor) const {
    const ShopManagerCfg_Lv* row = SubbranchShopManagerUtility::GetShopManagerConfigLevel(config.ID, shown);
    level.SetText(SubbranchShopManagerLooks::LevelText(shown));
    business.SetText(SubbranchShopManagerLooks::AttributeText("Business", row ? row->Business : 0));
    negotiate.SetText(SubbranchShopManagerLooks::AttributeText("Negotiate", row ? row->Negotiate : 0));
    management.SetText(SubbranchShopManagerLooks::AttributeText("Management", row ? row->Management : 0));
    const auto skillLevel = SubbranchShopManagerUtility::SkillAt(config, shown);
    skill.SetText(skillLevel ? SubbranchShopManagerUtility::GetSkillFormat2(*skillLevel, suitsFloor)
                             : std::string());
}

// Two lookups, from floor to record and from the record's id to its style. A miss in either one
// ends at 0, so callers can compare the result without a null check.
int StoreTypeOfFloor(SubbranchCity city, int floor) {
    const SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(city, floor);
    const StorefrontCfg* style = record ? Subbranch::GetStorefonrtConfig(record->id) : nullptr;
    return style ? style->StoreType : 0;
}

void SubbranchShopManagerDetails::Show(const std::string& id, SubbranchCity city, int floor) {
    const ShopManagerCfg* config = GameDataManager::ShopManagerCfgs().FindConfig(id);
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    // Without a config or a record the card keeps whatever it showed before.
    if (!config || !owned)
        return;
    m_CharacterIcon->SetSprite(config->IconResName);
    m_RankIcon->SetSprite(SubbranchShopManagerLooks::RankSprite(config->Rank));
    m_NameText->SetText(SubbranchShopManagerLooks::ColouredName(ToLanguage(config->Name), config->Rank));
    m_PlacePos->SetText("<color=#62B8D5>" +
                        SubbranchShopManagerUtility::GetFormat(SubbranchShopManagerUtility::GetUsing(id)) +
                        "</color>");
    const auto skill = SubbranchShopManagerUtility::SkillAt(*config, owned->level);
    // The skill is optional, so it is tested before its benefit type is read.
    const bool suits = skill && skill->skillBenefit == StoreTypeOfFloor(city, floor);
    ShopManagerLevelTexts{*m_CurrentLevelText, *m_CurrentBusinessAmountText, *m_CurrentNegotiateAmountText,
                          *m_CurrentManagementAmountText, *m_CurrentSkillText}
        .Show(*config, owned->level, suits);
    // The income text is optional: a card laid out without it is finished here.
    if (!m_IncomeText)
        return;
    const SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(city, floor);
    m_IncomeText->GetNode().SetActive(record != nullptr);
    // The same floor and storefront level go in twice, first with no skill and then with this
    // manager's, so the text can set the two amounts side by side.
    if (record)
        m_IncomeText->SetText(
            Format(ToLanguage("UI_Manager_IncomeWith_Format2"),
                   SubbranchFormula::GetPerAwardWithSkill(city, floor, record->level, std::nullopt),
                   SubbranchFormula::GetPerAwardWithSkill(city, floor, record->level, skill)));
}

} // namespace quorin
