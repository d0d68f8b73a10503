/*
 * Lists the models of one component type up to the next one to buy, and brings a new row into view
 * after a purchase. SetData picks the type and gives the list its source. Later refreshes ask that
 * source again, so the row count follows the owned level. UpdateScollView then glides to the last
 * row and plays its animation.
 */
#include "screens/hardware/StackPop_GetNewPcComponent.h"

#include "config/hall/PcComponentCfgs.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/controls/RecyclingList.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "hall/hardware/PCComponentController.h"
#include "save/GameDataManager.h"
#include "screens/hardware/PCComponentRect.h"
#include "ui/root/GuideState.h"

#include <algorithm>

namespace quorin {

REGISTER_COMPONENT(PcComponentDyncScrollViewItem)
REGISTER_COMPONENT(StackPop_GetNewPcComponent)

void PcComponentDyncScrollViewItem::UpdateItem(int /*index*/, const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing. The second
    // test covers a null config inside.
    const auto* row = std::any_cast<const PcComponentCfg*>(&data);
    if (!row || !*row)
        return;
    ReadID_ = (*row)->ID;
    UpdateItem();
}

void PcComponentDyncScrollViewItem::UpdateItem() {
    if (!ReadID_.empty())
        Rect_->SetID(ReadID_);
}

void PcComponentDyncScrollViewItem::PlayAppendAnim() {
    if (Animator_)
        Animator_->Play("Append", 0, 0);
}

void StackPop_GetNewPcComponent::Opened() {
    HideGuideHint();
}

void StackPop_GetNewPcComponent::SetData(PCComponentTypeEnum compType) {
    m_Type = compType;
    Topic_->SetText(ToLanguage("UI_PCComponentType_" + EnumName(compType)));
    // Type and models must be set before the refresh, because both source callbacks read them.
    m_Comps = GameDataManager::PcComponentCfgs().Find(compType);
    ScrollView_->SetSource(
        this, [this] { return GetItemCount(); },
        [this](int index, Node& cell) {
            // The count never exceeds the number of models, which keeps this index in range.
            if (const auto item = cell.Get<PcComponentDyncScrollViewItem>())
                item->UpdateItem(index, std::any(m_Comps.at(static_cast<std::size_t>(index))));
        });
    ScrollView_->Refresh();
    ScrollView_->JumpToIndex(GetItemCount());
}

int StackPop_GetNewPcComponent::GetItemCount() const {
    // Level 0 or 1 gives 2 rows and level 3 gives 4. If only 3 models exist, the result is cut to
    // 3.
    const int owned = PCComponentController::Instance().GetLevel(m_Type);
    // The owned models and the next, and never fewer than two.
    const int shown = owned < 2 ? 2 : owned + 1;
    return std::min(shown, static_cast<int>(m_Comps.size()));
}

void StackPop_GetNewPcComponent::UpdateScollView(const std::string& newItemID) {
    constexpr float kGlideSeconds = 1;
    ScrollView_->Refresh();
    if (newItemID.empty())
        return;
    // The list is jumped to the last row just to measure its offset, then put back so that the
    // glide starts where the player was.
    const float from = ScrollView_->GetOffset();
    ScrollView_->JumpToIndex(GetItemCount() - 1);
    const float to = ScrollView_->GetOffset();
    ScrollView_->JumpTo(from);
    // The new row appears once it has come into view.
    ScrollView_->GlideTo(to, kGlideSeconds)
        .OnComplete({this, [this, newItemID] {
                         // Cells are reused, so the row is found by its id once the glide ends.
                         // The id is captured by value because the parameter may be gone by then.
                         for (const Ref<PcComponentDyncScrollViewItem>& item : GetShownItems())
                             if (item->ReadID() == newItemID)
                                 return item->PlayAppendAnim();
                     }});
}

std::vector<Ref<PcComponentDyncScrollViewItem>> StackPop_GetNewPcComponent::GetShownItems() const {
    std::vector<Ref<PcComponentDyncScrollViewItem>> shown;
    // Rows without a cell at the moment are skipped.
    for (int index = 0; index < ScrollView_->GetCount(); ++index)
        if (const Ref<Node> cell = ScrollView_->FindCell(index))
            if (const auto item = cell->Get<PcComponentDyncScrollViewItem>())
                shown.push_back(item);
    return shown;
}

} // namespace quorin
