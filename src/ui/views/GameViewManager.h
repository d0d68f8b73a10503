#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "ui/root/ScreenCache.h"
#include "ui/views/GameViewBase.h"

namespace quorin {

/// Port: which area of the main view the camera rests on.
class FocusedArea {
public:
    virtual ~FocusedArea() = default;
    virtual std::optional<GameViewSceneType> GetFocusedArea() const = 0;
};

/// Loads and switches game views, and remembers which are open.
class GameViewManager : public MonoSingleton<GameViewManager>, public IManager {
public:
    void Init() override;

    template <class T = GameViewBase>
    Ref<T> GetOrLoad(GameViewName name, const std::string& bundle = {}) {
        return GetOrCreate(name, bundle).As<T>();
    }

    /// The view if it was ever loaded, open or not.
    template <class T = GameViewBase>
    Ref<T> GetActive(GameViewName name) const {
        return GameViewDic_.Find(name).As<T>();
    }

    /// Behind a transition: parks the camera outside, loads the bundle, opens the view and closes the hall.
    template <class T = GameViewBase>
    void LoadAndOpen(GameViewName name, const std::string& bundle, Callback<T&> onOpened = {}) {
        SwitchOutside(name, bundle, {this, [=, this] { onOpened(*GetActive<T>(name)); }});
    }

    Ref<GameViewBase> OpenAndCloseMainView(GameViewName name, const std::string& bundle = {});
    void CloseAndOpenMainView(GameViewName name);
    /// The way back from `LoadAndOpen`. `transitionCenter` runs while the screen is covered.
    void CloseAndUnload(GameViewName name, const std::string& bundle, Callback<> transitionCenter = {});
    /// Does nothing to a view that is not loaded.
    void Close(GameViewName name) const;
    void CloseAllActive();

    void RemoveInstance(GameViewName name) { GameViewDic_.Destroy(name); }
    /// Forgets every view without destroying it.
    void RemoveAll();

    bool IsInGameView(GameViewSceneType area) const;
    Ref<GameViewBase> GetLastOpenGameView() const { return lastOpenGameView_; }
    /// Every view that is open now, in the order they were opened.
    const std::vector<Ref<GameViewBase>>& GetOpenViews() const { return openningViews_; }
    /// The view that was opened before the last.
    Ref<GameViewBase> GetGameViewRecall() const { return m_GameViewRecall; }

    // Called by the views themselves.
    void OnViewOpened(GameViewBase& view);
    void OnViewClosed(const GameViewBase& view) { std::erase(openningViews_, &view); }

private:
    Ref<GameViewBase> GetOrCreate(GameViewName name, const std::string& bundle);
    void SwitchOutside(GameViewName name, const std::string& bundle, const Callback<>& onOpened);

    ScreenCache<GameViewName, GameViewBase> GameViewDic_;
    std::vector<Ref<GameViewBase>> openningViews_;
    Ref<GameViewBase> lastOpenGameView_;
    Ref<GameViewBase> m_GameViewRecall;
};

} // namespace quorin
