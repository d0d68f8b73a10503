#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchShopManagerUserData.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/rivals/SubbranchShopManagerActions.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(SubbranchShopManagerCell)
REGISTER_COMPONENT(Pop_SubbranchShopManagerSelectList)

namespace {

struct PendingFloor {
    SubbranchCity city = SubbranchCity::ChengDu;
    int floor = 0;
};

int StoreTypeOf(SubbranchCity city, int floor) {
    const SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(city, floor);
    const StorefrontCfg* style = record ? Subbranch::GetStorefonrtConfig(record->id) : nullptr;
    return style ? style->StoreType : 0;
}

} // namespace

void SubbranchShopManagerCell::Refresh(const std::string& id, SubbranchCity city, int floor) {
    const ShopManagerCfg* row = GameDataManager::ShopManagerCfgs().FindConfig(id);
    const SubbranchShopManagerUserDataArgs* owned = SubbranchShopManagerUtility::GetShopManagerUserData(id);
    GetNode().SetActive(row && owned);
    if (!row || !owned)
        return;
    m_Icon->SetSprite(row->IconResName);
    m_NameText->SetText(ToLanguage(row->Name));
    m_LevelText->SetText(Format(ToLanguage("UI_Manager_Level_Format1"), owned->level));
    if (const auto skill = SubbranchShopManagerUtility::SkillAt(*row, owned->level))
        m_SkillText->SetText(SubbranchShopManagerUtility::GetSkillFormat2(
            *skill, skill->skillBenefit == StoreTypeOf(city, floor)));
    const SubbranchShopManagerPlacingModel working = SubbranchShopManagerUtility::GetUsing(id);
    m_PlaceText->SetText(SubbranchShopManagerUtility::GetFormat(working));
    const bool here = !working.IsNull && working.city == city && working.floor == floor;
    m_PlaceButton->GetNode().SetActive(working.IsNull || here);
    m_PlaceLabel->SetText(ToLanguage(here ? "UI_Manager_Dismiss" : "UI_Manager_Assign"));
}

void Pop_SubbranchShopManagerSelectList::OpenFor(SubbranchCity city, int floor) {
    App::Get<PendingFloor>() = {.city = city, .floor = floor};
    PopManager::Instance().Open(PopName::Pop_SubbranchShopManagerSelectListView);
}

void Pop_SubbranchShopManagerSelectList::OnEnable() {
    PopBase::OnEnable();
    m_City = App::Get<PendingFloor>().city;
    m_Floor = App::Get<PendingFloor>().floor;
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell) {
        m_Cells[cell]->GetPlaceButton()->onClick.Add(this, [this, cell] { OnPlace(cell); });
        m_Cells[cell]->GetLevelUpButton()->onClick.Add(this, [this, cell] { OnLevelUp(cell); });
    }
    Refresh();
}

void Pop_SubbranchShopManagerSelectList::OnDisable() {
    PopBase::OnDisable();
    for (const auto& cell : m_Cells) {
        cell->GetPlaceButton()->onClick.RemoveAllOf(this);
        cell->GetLevelUpButton()->onClick.RemoveAllOf(this);
    }
}

void Pop_SubbranchShopManagerSelectList::Refresh() {
    // Highest rank first, as the table orders them within a rank.
    std::vector<const ShopManagerCfg*> rows;
    for (const ShopManagerCfg& row : GameDataManager::ShopManagerCfgs().DesList())
        if (SubbranchShopManagerUtility::GetShopManagerUserData(row.ID))
            rows.push_back(&row);
    std::ranges::stable_sort(rows, std::greater{}, &ShopManagerCfg::Rank);
    m_Shown.clear();
    for (const ShopManagerCfg* row : rows)
        m_Shown.push_back(row->ID);
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell) {
        if (cell < m_Shown.size())
            m_Cells[cell]->Refresh(m_Shown[cell], m_City, m_Floor);
        else
            m_Cells[cell]->GetNode().SetActive(false);
    }
    m_Title->SetText(Format(ToLanguage("UI_Manager_Floor_Format1"), m_Floor + 1));
    m_Income->SetText(Format(ToLanguage("UI_Manager_Income_Format1"),
                             SubbranchFormula::GetPerAwardWithBuff(m_City, m_Floor)));
}

void Pop_SubbranchShopManagerSelectList::OnPlace(std::size_t cell) {
    if (cell >= m_Shown.size())
        return;
    const std::string& id = m_Shown[cell];
    const SubbranchShopManagerPlacingModel here = Subbranch::GetUsingPlacingShopManager(m_City, m_Floor);
    SubbranchShopManagerActions::Outcome outcome;
    if (here.id == id)
        outcome = SubbranchShopManagerActions::Dismiss(id);
    else if (here.IsNull)
        outcome = SubbranchShopManagerActions::Assign(m_City, m_Floor, id);
    else
        outcome = SubbranchShopManagerActions::Replace(m_City, m_Floor, id);
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    Refresh();
}

void Pop_SubbranchShopManagerSelectList::OnLevelUp(std::size_t cell) {
    if (cell >= m_Shown.size())
        return;
    const auto outcome = SubbranchShopManagerActions::LevelUp(m_Shown[cell], false);
    if (!outcome.message.empty())
        TellPlayer(outcome.message);
    Refresh();
}

} // namespace quorin
