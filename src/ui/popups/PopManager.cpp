#include "ui/popups/PopManager.h"

#include "core/log/LLog.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/scene/FrameClock.h"
#include "ui/popups/PopQueueHold.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/GuideState.h"
#include "ui/root/UIManager.h"

#include <algorithm>

namespace quorin {

void PopManager::Init() {
    PopMask_ = UIManager::Instance().popMask;
    // Popups still work without their mask; they only stop dimming what lies behind.
    if (!PopMask_) {
        LLog::e("",
                Format("未能从UIRoot ({0})上找到弹窗需要的Mask ", UIManager::Instance().GetNode().GetName()));
        return;
    }
    PopMask_->SetAlpha(1);
    ShowMask(false);
}

void PopManager::CloseAll() {
    m_PopDic.CloseAndDestroyAll();
    HandlingProcessWindow_.Reset();
    ProcessedPops_.clear();
}

void PopManager::ClearProcess(bool closeCurrent) {
    if (const Ref<PopBase> shown = HandlingProcessWindow_; shown && closeCurrent)
        shown->Close();
    ProcessedPops_.clear();
}

void PopManager::RemoveProcess(PopName name, bool closeCurrent) {
    if (closeCurrent)
        Close(name);
    std::erase_if(ProcessedPops_, [name](const ProcessPopArgs& entry) {
        return !entry.Pop || entry.Pop->GetPopName() == name;
    });
}

bool PopManager::IsOpening(PopName name) const {
    const Ref<PopBase> pop = m_PopDic.Find(name);
    return pop && pop->IsOpening();
}

bool PopManager::HasOpenedPop() const {
    // Asked many times a frame, by every banner that waits.
    return m_PopDic.AnyOf([](const Ref<PopBase>& pop) { return pop->GetNode().IsActiveInTree(); });
}

void PopManager::OnPopClosed(const PopBase& pop) {
    if (HandlingProcessWindow_ == &pop)
        HandlingProcessWindow_.Reset();
}

void PopManager::OnUpdate() {
    const PopQueueHold& hold = PopQueueHold::Instance();
    hold.Watch();
    if (!HandlingProcessWindow_) {
        // A popup that is held waits in its place, and those behind it that may come up go ahead. A stacked
        // popup is a dialog too: its layer lies over this one, so a popup shown now would open beneath it,
        // under its shade, and read as waiting while it takes its turn. It waits for the stack to close.
        const bool stacked = !StackPopManager::Instance().IsCloseAll();
        const auto next = std::ranges::find_if(ProcessedPops_, [&hold, stacked](const ProcessPopArgs& entry) {
            return entry.passesHold || !entry.Pop ||
                   (!stacked && !hold.Holds(entry.Pop->GetPopName(), entry.askedInFrame));
        });
        if (next != ProcessedPops_.end()) {
            const ProcessPopArgs entry = std::move(*next);
            ProcessedPops_.erase(next);
            HandlingProcessWindow_ = entry.Pop;
            if (entry.Pop)
                entry.Pop->Open();
            entry.Handle();
        }
    }
    ShowMask(HasPopOpenning());
}

Ref<PopBase> PopManager::GetOrCreate(PopName name, const std::string& bundle) {
    if (Ref<PopBase> cached = m_PopDic.Find(name))
        return cached;
    Ref<PopBase> pop = m_PopDic.Create(name, bundle, UIManager::Instance().GetPopParent());
    if (pop)
        pop->Init(name);
    return pop;
}

Ref<PopBase> PopManager::OpenFirst(PopName name, ExcuteOnPopCreate<PopBase> handler) {
    const Ref<PopBase> pop = GetOrCreate(name, {});
    if (!pop)
        return pop;
    Callback<> handle;
    if (handler)
        handle = {pop, [pop, handler] { handler(*pop); }};
    ProcessedPops_.push_front({pop, std::move(handle), handler, true});
    HideGuideHint();
    return pop;
}

void PopManager::Enqueue(ProcessPopArgs entry, bool isDuplicate) {
    if (!entry.Pop)
        return;
    if (isDuplicate) {
        LLog::w("弹窗", "不允许创建相同弹窗 " + entry.Pop->GetNode().GetName());
    } else {
        entry.askedInFrame = FrameClock::Instance().FrameCount();
        ProcessedPops_.push_back(std::move(entry));
    }
    HideGuideHint();
}

void PopManager::ShowMask(bool visible) {
    if (!PopMask_)
        return;
    PopMask_->SetTakesTaps(visible);
    PopMask_->GetNode().SetActive(visible);
}

bool IsAnyPopupOpen() {
    return PopManager::Instance().HasOpenedPop() || !StackPopManager::Instance().IsCloseAll();
}

} // namespace quorin
