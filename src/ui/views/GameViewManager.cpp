/*
 * Loads views on first use, switches between them and the main view, and keeps the list of open
 * ones. GetOrCreate fills the cache that the lookups read, and each switching method closes the
 * old view only after the new one has opened. The views report back through OnViewOpened and
 * OnViewClosed, which keep the list current.
 */
#include "ui/views/GameViewManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/base/GameRootManager.h"
#include "ui/views/TransitionTool.h"

namespace quorin {

namespace {

class LoadedViewNodes final : public GameViewNodes {
    Ref<Node> FindActive(GameViewName name) override {
        const Ref<GameViewBase> view = GameViewManager::Instance().GetActive(name);
        return view ? &view->GetNode() : nullptr;
    }
};

} // namespace

void GameViewManager::Init() {
    App::Provide<GameViewNodes>(std::make_shared<LoadedViewNodes>());
}

Ref<GameViewBase> GameViewManager::OpenAndCloseMainView(GameViewName name, const std::string& bundle) {
    Ref<GameViewBase> view = GetOrLoad(name, bundle);
    if (view)
        view->Open({this, [this] { Close(GameViewName::GameView_Main); }});
    return view;
}

void GameViewManager::CloseAndOpenMainView(GameViewName name) {
    GetOrLoad(GameViewName::GameView_Main)->Open({this, [this, name] { Close(name); }});
}

void GameViewManager::CloseAndUnload(GameViewName name, const std::string& bundle,
                                     Callback<> transitionCenter) {
    const auto leave = [=, this] {
        GameRootManager::Instance().ResetMainView();
        // Close finds the view through the cache, so it must come before RemoveInstance. The
        // bundle goes after both, once the instance that used its assets has been removed.
        Close(name);
        RemoveInstance(name);
        AssetBundleManager::Instance().Unload(bundle, true);
        transitionCenter();
    };
    GetOrLoad(GameViewName::GameView_Main)->Open({this, leave});
}

void GameViewManager::Close(GameViewName name) const {
    if (const Ref<GameViewBase> view = GetActive(name))
        view->Close();
}

void GameViewManager::CloseAllActive() {
    // Each Close erases its view from openningViews_ through OnViewClosed, so the loop runs over a
    // copy.
    for (const Ref<GameViewBase>& view : std::vector(openningViews_))
        if (view)
            view->Close();
}

void GameViewManager::RemoveAll() {
    GameViewDic_.Forget();
    openningViews_.clear();
}

bool GameViewManager::IsInGameView(GameViewSceneType area) const {
    const FocusedArea* focus = App::Find<FocusedArea>();
    return focus && focus->GetFocusedArea() == area;
}

void GameViewManager::OnViewOpened(GameViewBase& view) {
    if (std::ranges::find(openningViews_, Ref(view)) != openningViews_.end())
        return;
    // Opening A, then B, then C leaves C as the last and B as the recall. A view that is still
    // listed returns above and shifts neither.
    m_GameViewRecall = std::exchange(lastOpenGameView_, Ref(view));
    openningViews_.emplace_back(view);
}

Ref<GameViewBase> GameViewManager::GetOrCreate(GameViewName name, const std::string& bundle) {
    // A cached view is returned as it is: the bundle is ignored and Init does not run again.
    if (Ref<GameViewBase> cached = GameViewDic_.Find(name))
        return cached;
    Ref<GameViewBase> view =
        GameViewDic_.Create(name, bundle, GameRootManager::Instance().GetGameViewParent());
    if (view)
        view->Init(name);
    else
        LLog::e("GameView", Format("加载失败,Name={0} abName={1}", name, bundle));
    return view;
}

void GameViewManager::SwitchOutside(GameViewName name, const std::string& bundle,
                                    const Callback<>& onOpened) {
    const auto open = [=, this] {
        const Ref<GameViewBase> view = GetOrLoad(name, bundle);
        // After a failed load the main view stays open and onOpened is not called. LoadAndOpen
        // counts on that, as its callback dereferences the view.
        if (!view)
            return;
        // No preload here, because the switch already runs from a transition's action.
        view->Open(Callback<>(), false);
        Close(GameViewName::GameView_Main);
        onOpened();
    };
    const auto load = [=, this] {
        GameRootManager::Instance().MainViewMoveCameraOutside();
        AssetBundleManager::Instance().LoadAssetbundleAsync(bundle, {this, open});
    };
    TransitionTool::Instance().Play(TransitionType::Music, Callback<>(this, load));
}

} // namespace quorin
