/*
 * Keeps a tab's toggle, view and list rows in step. A popup's opening sets up the list and then
 * the selection; later changes of the toggle come through onChanged, and both paths end in
 * SetSelected. The list pulls its data through callbacks, so a refresh is all it takes to show new
 * data.
 */
#include "ui/pages/BaseSubPage.h"

#include "core/log/LLog.h"
#include "engine/controls/RecyclingList.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Register.h"
#include "ui/root/GuideState.h"

namespace quorin {

REGISTER_COMPONENT(BaseSubPage)

void BaseSubPage::Focus() {
    FocusFlag_ = true;
    if (PageToggle_ && GetNode().IsActiveInTree())
        PageToggle_->SetOn(true);
}

void BaseSubPage::TryInitScrollView() {
    const Ref<RecyclingList> list = GetScrollView();
    if (!list)
        return;
    const auto count = [this] {
        // The data is renewed whenever the list asks for its count, so the rows filled afterwards
        // match that count.
        m_Datas = ProvideDatas();
        return static_cast<int>(m_Datas.size());
    };
    list->SetSource(this, count, [this](int index, Node& row) { OnItemUpdated(index, row); });
    InitScrollViewExtrac(*list);
    list->Refresh();
}

void BaseSubPage::TryUpdateScrollView() {
    if (const Ref<RecyclingList> list = GetScrollView())
        list->Refresh();
}

Ref<RecyclingList> BaseSubPage::GetScrollView() const {
    return UseDefaultScrollViewUpdate_ ? PageView_->Get<RecyclingList>() : Ref<RecyclingList>();
}

void BaseSubPage::OnBasePopOpened() {
    TryInitScrollView();
    SetSelected(FocusFlag_ || (PageToggle_ && PageToggle_->IsOn()));
}

void BaseSubPage::TogglePageEnable(bool isOn) {
    // Hiding the page's own node would disable the page, and OnDisable would cut it off from the
    // toggle that should show it again. This only warns; the switch still happens.
    if (PageView_ == &GetNode())
        LLog::w("", "子页面的内容应放置在该对象的子节点下");
    PageView_->SetActive(isOn);
}

void BaseSubPage::OnItemUpdated(int index, Node& row) {
    // Copying a std::any does not nest it, so the row receives the entry's own type.
    if (const Ref<IScrollViewItem> item = row.Get<IScrollViewItem>(); item && index < std::ssize(m_Datas))
        item->UpdateItem(index, std::any(m_Datas[static_cast<std::size_t>(index)]));
}

void BaseSubPage::OnEnable() {
    if (PageToggle_)
        PageToggle_->onChanged.Add(this, &BaseSubPage::SetSelected);
}

void BaseSubPage::OnDisable() {
    if (PageToggle_)
        PageToggle_->onChanged.Remove(this, &BaseSubPage::SetSelected);
}

void BaseSubPage::SetSelected(bool selected) {
    // While the page is enabled, a change of the toggle calls this method again, hence the page
    // hooks must bear a repeat.
    if (PageToggle_)
        PageToggle_->SetOn(selected);
    TogglePageEnable(selected);
    if (selected) {
        OnPageSelected();
        TryUpdateScrollView();
    } else {
        OnPageDeselecte();
        HideGuideHint();
    }
}

} // namespace quorin
