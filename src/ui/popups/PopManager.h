#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "ui/popups/PopBase.h"
#include "ui/root/ScreenCache.h"

#include <any>
#include <cstdint>
#include <deque>

namespace quorin {

class CanvasGroup;

/// Sets a popup up when its turn has come, right after it has opened.
template <class T>
using ExcuteOnPopCreate = Callback<T&>;

/// Shows queued popups one at a time, in the order in which they were asked for, over one shared mask, each
/// once no stacked popup is open.
class PopManager : public MonoSingleton<PopManager>, public IManager {
public:
    void Init() override;

    /// Queues a popup and returns it at once, although it opens in a later frame.
    /// The same popup with the same handler is queued only once. Without a handler, an open one is not queued
    /// at all: a second tap on the button that opened it would bring it back after its close.
    template <class T = PopBase>
    Ref<T> Open(PopName name, const std::string& bundle = {}, ExcuteOnPopCreate<T> handler = {}) {
        const Ref<PopBase> pop = GetOrCreate(name, bundle);
        const bool isShown = !handler && pop && pop->IsOpening();
        const bool isQueued =
            isShown || std::ranges::any_of(ProcessedPops_, [&](const ProcessPopArgs& entry) {
                const auto* other = std::any_cast<ExcuteOnPopCreate<T>>(&entry.Handler);
                return entry.Pop == pop && (handler ? other && *other == handler : !entry.Handle);
            });
        Callback<> handle;
        if (pop && handler)
            handle = {pop, [pop, handler] { handler(*pop.As<T>()); }};
        Enqueue({pop, std::move(handle), handler}, isQueued);
        return pop.As<T>();
    }

    template <class T>
    Ref<T> Open(PopName name, ExcuteOnPopCreate<T> handler) {
        return Open<T>(name, std::string(), std::move(handler));
    }

    /// Queues a popup ahead of all the others, and lets it through a hold: a screen that holds the queue
    /// shows its own popups this way.
    Ref<PopBase> OpenFirst(PopName name, ExcuteOnPopCreate<PopBase> handler = {});

    void Close(PopName name) { m_PopDic.Close(name); }
    /// Also destroys every popup and empties the queue.
    void CloseAll();
    /// Empties the queue.
    void ClearProcess(bool closeCurrent);
    /// Takes every request for one popup out of the queue.
    void RemoveProcess(PopName name, bool closeCurrent);

    /// The popup if it was ever asked for, open or not.
    template <class T = PopBase>
    Ref<T> GetActive(PopName name) const {
        return m_PopDic.Find(name).As<T>();
    }
    bool IsOpening(PopName name) const;
    /// Whether any popup is active in the scene.
    bool HasOpenedPop() const;
    /// Whether a popup has its turn.
    bool HasPopOpenning() const { return static_cast<bool>(HandlingProcessWindow_); }
    Ref<PopBase> GetShownPop() const { return HandlingProcessWindow_; }

    /// Called by a popup that closes: the next one gets its turn.
    void OnPopClosed(const PopBase& pop);

private:
    struct ProcessPopArgs {
        Ref<PopBase> Pop;
        Callback<> Handle;
        /// The caller's own callback, kept for comparing requests.
        std::any Handler;
        /// Opens even while the queue is held.
        bool passesHold = false;
        std::int64_t askedInFrame = 0;
    };

    void OnUpdate() override;
    Ref<PopBase> GetOrCreate(PopName name, const std::string& bundle);
    void Enqueue(ProcessPopArgs entry, bool isDuplicate);
    void ShowMask(bool visible);

    ScreenCache<PopName, PopBase> m_PopDic;
    std::deque<ProcessPopArgs> ProcessedPops_;
    Ref<PopBase> HandlingProcessWindow_;
    Ref<CanvasGroup> PopMask_;
};

/// Whether a popup of either kind is open: one of the queue's, or a stacked one.
bool IsAnyPopupOpen();

} // namespace quorin
