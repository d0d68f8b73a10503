#pragma once

#include "core/base/GameBase.h"
#include "ui/pages/IScrollViewItem.h"

namespace quorin {

class Node;
class RecyclingList;
class Toggle;

/// One tab of a popup: a toggle, and a view that is shown while the toggle is on. If the view is a
/// RecyclingList, its rows get the page's data.
class BaseSubPage : public GameBase {
public:
    /// Selects the page now if it is active, and in any case at its popup's next opening.
    void Focus();
    int GetDatasCount() { return static_cast<int>(ProvideDatas().size()); }
    void TryInitScrollView();
    /// Call it after the data has changed.
    void TryUpdateScrollView();

    Toggle& GetPageToggle() const { return *PageToggle_; }
    Node& GetPageView() const { return *PageView_; }
    /// Empty unless the page fills a list in the default way.
    Ref<RecyclingList> GetScrollView() const;

    virtual void OnBasePopOpened();
    virtual void OnBasePopClosed() { FocusFlag_ = false; }

protected:
    /// Asked once for each refresh of the list.
    virtual ItemDatas ProvideDatas() = 0;
    /// May run twice for one selection.
    virtual void OnPageSelected() {}
    virtual void OnPageDeselecte() {}
    virtual void TogglePageEnable(bool isOn);
    virtual void InitScrollViewExtrac(RecyclingList&) {}
    virtual void OnItemUpdated(int index, Node& row);

    // An override of either calls it.
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(PageToggle_, PageView_, UseDefaultScrollViewUpdate_, FocusFlag_)

    void SetSelected(bool selected);

    OptionalRef<Toggle> PageToggle_;
    /// A child of the page's node, never that node itself.
    Ref<Node> PageView_;
    bool UseDefaultScrollViewUpdate_ = true;
    bool FocusFlag_ = false;
    ItemDatas m_Datas;
};

} // namespace quorin
