#include "screens/menu/MenuRows.h"

#include "config/hall/HallDecoratCfgs.h"
#include "core/events/EventArgs.h"
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "engine/base/Format.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Node.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"
#include "save/records/hall/HallDecorationUserData.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>

namespace quorin {

namespace {

constexpr float kRowGlideSeconds = 0.3f;
/// A row that is this near its end shows no arrow there.
constexpr float kRowEndSlack = 8;

const HallDecorateCfg& DecorationOf(const std::any& card) {
    return *std::any_cast<const HallDecorateCfg*>(card);
}

} // namespace

REGISTER_COMPONENT(Menu_Page_1_HorizontalList)
REGISTER_COMPONENT(Menu_Page_2_HorizontalList)

void Menu_Page_1_HorizontalList::UpdateItem(int index, const std::any& data) {
    ScrollViewSubView::UpdateItem(index, data);
    // The best one owned comes first, so that those still to buy are in view.
    m_List->JumpToIndex(std::max(0, CountOwned() - 1));
    UpdateArrows();
    UpdateText();
}

void Menu_Page_1_HorizontalList::UpdateText() {
    if (RenderCfgs().empty())
        return;
    Topic_->SetTextId("UI_Tag_" + DecorationOf(RenderCfgs().front()).DecType);
    m_Owned->SetText(Format(ToLanguage("UI_Menu_Owned_Format2"), CountOwned(), RenderCfgs().size()));
}

void Menu_Page_1_HorizontalList::OnCreate() {
    m_List->onScrolled.Add(this, &Menu_Page_1_HorizontalList::UpdateArrows);
    m_Earlier->onClick.Add(this, [this] { m_List->GlideTo(0, kRowGlideSeconds); });
    m_Later->onClick.Add(this, [this] { m_List->GlideTo(m_List->GetMaxOffset(), kRowGlideSeconds); });
    MEventCentre::AddListener(MEventType::OnAddDecoratSuc, this,
                              [this](const OnAddDecoratSucArgs&) { UpdateText(); });
}

int Menu_Page_1_HorizontalList::CountOwned() const {
    return static_cast<int>(std::ranges::count_if(RenderCfgs(), [](const std::any& card) {
        return GameDataManager::HallDecorationUserData().HasDecoration(DecorationOf(card).ID);
    }));
}

void Menu_Page_1_HorizontalList::UpdateArrows() {
    m_Earlier->GetNode().SetActive(m_List->GetOffset() > kRowEndSlack);
    m_Later->GetNode().SetActive(m_List->GetOffset() < m_List->GetMaxOffset() - kRowEndSlack);
}

} // namespace quorin
