/*
 * Lists the shop managers the player owns and lets one be picked for a single floor of a city.
 * Open leaves its arguments in an app-wide pending slot, and TakePending moves them into the
 * popup, either from OnEnable or at once when the popup is already opening. RefreshView then
 * rebuilds the cells and texts from the config and the save. A tap goes through OnClickCell to the
 * manager's card or to the swap popup, and both are given OnChanged, which redraws before it tells
 * the caller.
 */
#include "subbranch/rivals/Pop_SubbranchShopManagerSelectList.h"

#include "config/subbranch/ShopManagerCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "core/language/ToLanguage.h"
#include "economy/CenterMessages.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/subbranch/SubbranchUserData_City.h"
#include "subbranch/managers/SubbranchShopManagerPlacing.h"
#include "subbranch/managers/SubbranchShopManagerView.h"
#include "subbranch/rivals/SubbranchShopManagerUtility.h"
#include "subbranch/rules/SubbranchFormula.h"
#include "ui/buttons/UIButton.h"
#include "ui/popups/PopManager.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(Pop_SubbranchShopManagerSelectList)

namespace {

struct PendingFloor {
    SubbranchCity city = SubbranchCity::ChengDu;
    int floor = 0;
    SelectListMode mode = SelectListMode::Select;
    Callback<> onChange;
};

// An empty result stands for a floor without a storefront record; RefreshView then skips the
// config lookup and prints no storefront name.
std::string StyleOf(SubbranchCity city, int floor) {
    const SubbranchUserData_City_Storefront* record = Subbranch::GetCityStorefrontUserData(city, floor);
    return record ? record->id : std::string();
}

} // namespace

Ref<Pop_SubbranchShopManagerSelectList> Pop_SubbranchShopManagerSelectList::Open(SubbranchCity city,
                                                                                 int floor,
                                                                                 SelectListMode mode,
                                                                                 Callback<> onChange) {
    // The slot has to be filled before either path below, since both end in TakePending, which
    // reads nothing else.
    App::Get<PendingFloor>() = {.city = city, .floor = floor, .mode = mode, .onChange = std::move(onChange)};
    if (const auto shown = PopManager::Instance().GetActive(PopName::Pop_SubbranchShopManagerSelectListView);
        shown && shown->IsOpening()) {
        // Already open under the floor's other screens: it takes the new floor and mode at once.
        const auto list = shown.As<Pop_SubbranchShopManagerSelectList>();
        list->TakePending();
        list->RefreshView();
        return list;
    }
    return PopManager::Instance().Open<Pop_SubbranchShopManagerSelectList>(
        PopName::Pop_SubbranchShopManagerSelectListView);
}

void Pop_SubbranchShopManagerSelectList::TakePending() {
    PendingFloor& pending = App::Get<PendingFloor>();
    m_City = pending.city;
    m_Floor = pending.floor;
    m_Mode = pending.mode;
    m_OnChange = std::move(pending.onChange);
    // The request is used up here: the reset keeps its city, floor and mode from reaching a later
    // take.
    pending = {};
}

void Pop_SubbranchShopManagerSelectList::OnEnable() {
    PopBase::OnEnable();
    TakePending();
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell) {
        // Removing this popup's own handlers first keeps one tap from being handled twice after a
        // repeated enable.
        m_Cells[cell]->GetButton().onClick.RemoveAllOf(this);
        m_Cells[cell]->GetButton().onClick.Add(this, [this, cell] { OnClickCell(cell); });
    }
    RefreshView();
}

void Pop_SubbranchShopManagerSelectList::OnDisable() {
    PopBase::OnDisable();
    for (const auto& cell : m_Cells)
        cell->GetButton().onClick.RemoveAllOf(this);
}

void Pop_SubbranchShopManagerSelectList::RefreshView() {
    const std::string style = StyleOf(m_City, m_Floor);
    std::vector<SubbranchShopManagerViewModel> owned;
    for (const ShopManagerCfg& row : GameDataManager::ShopManagerCfgs().DesList())
        if (SubbranchShopManagerUtility::GetShopManagerUserData(row.ID))
            owned.push_back(SubbranchShopManagerViewModel::Of(row, style));
    // High ranks come first, and the stable sort keeps equal ranks in config order: rows A, B, C
    // with ranks 2, 4, 2 come out as B, A, C.
    std::ranges::stable_sort(owned, std::greater{}, &SubbranchShopManagerViewModel::rank);
    // Every cell is written on each refresh, so none keeps an old manager. With 3 owned and 8
    // cells, cells 0 to 2 get managers and 3 to 7 the null model, which OnClickCell ignores.
    for (std::size_t cell = 0; cell < m_Cells.size(); ++cell)
        m_Cells[cell]->RefreshView(cell < owned.size() ? owned[cell]
                                                       : SubbranchShopManagerViewModel::GetNull());
    m_Empty->SetActive(owned.empty());
    m_Topic->SetText(ToLanguage(m_Mode == SelectListMode::Change ? "更换店长" : "选择店长"));
    const StorefrontCfg* config = style.empty() ? nullptr : Subbranch::GetStorefonrtConfig(style);
    m_RoomName->SetText(Format(ToLanguage("UI_Manager_Floor_Format2"), m_Floor + 1,
                               config ? ToLanguage(config->NameID) : std::string()));
    m_Income->SetText(Format(ToLanguage("UI_Manager_Income_Format1"),
                             SubbranchFormula::GetPerAwardWithBuff(m_City, m_Floor)));
}

void Pop_SubbranchShopManagerSelectList::OnClickCell(std::size_t cell) {
    if (cell >= m_Cells.size() || m_Cells[cell]->GetModel().isNull)
        return;
    const std::string id = m_Cells[cell]->GetModel().characterID;
    const Callback<> changed{this, &Pop_SubbranchShopManagerSelectList::OnChanged};
    if (m_Mode == SelectListMode::Select) {
        StackPop_SubbranchShopManagerSelect::Open(id, m_City, m_Floor, changed);
        return;
    }
    // Changing accepts only an idle manager: one that is already at work is refused with the name
    // of that city, and the list stays open.
    if (const SubbranchShopManagerPlacingModel working = SubbranchShopManagerUtility::GetUsing(id);
        !working.IsNull) {
        TellPlayer(Format(ToLanguage("UI_Button_Working_Format1"), ToLanguage(EnumName(working.city))));
        return;
    }
    StackPop_SubbranchSwapShopManagerView::Open(m_City, m_Floor, id, changed);
}

void Pop_SubbranchShopManagerSelectList::OnChanged() {
    RefreshView();
    m_OnChange();
}

} // namespace quorin
