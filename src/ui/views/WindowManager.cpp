/*
 * Opens windows from a cache, creating and initialising each on first use, and unloads their
 * bundles. OpenWindow does the work behind both Open and LoadAndOpen.
 */
#include "ui/views/WindowManager.h"

#include "core/assets/AssetBundleManager.h"
#include "ui/root/UIManager.h"

namespace quorin {

void WindowManager::CloseAndUnload(WindowName name, const std::string& bundle) {
    // The window is closed and destroyed before the bundle that it was made from is unloaded.
    Close(name);
    RemoveInstance(name);
    AssetBundleManager::Instance().Unload(bundle, true);
}

void WindowManager::OpenFirstScene() {
    Open(WindowName::Window_Start, EnumName(MMCustomResManifest::firstscene));
}

void WindowManager::UnloadFirstScene() {
    AssetBundleManager::Instance().Unload(EnumName(MMCustomResManifest::firstscene), true);
}

Ref<WindowBase> WindowManager::OpenWindow(WindowName name, const std::string& bundle) {
    Ref<WindowBase> window = WindowDic_.Find(name);
    if (!window) {
        window = WindowDic_.Create(name, bundle, UIManager::Instance().GetWindowParent());
        if (!window) {
            LLog::e("Window", Format("加载资源失败 abName={0} , resName={1}", bundle, name));
            return {};
        }
        window->Init(name);
    }
    if (window->IsOpen())
        return window;
    window->Open();
    // Open is virtual and an override may leave the window closed, so the flag is asked again
    // before it is recorded as the last opened.
    if (window->IsOpen())
        LastOpenWindow_ = window;
    return window;
}

void WindowManager::WhenLoaded(const std::string& bundle, Callback<> action) {
    AssetBundleManager::Instance().LoadAssetbundleAsync(bundle, std::move(action));
}

} // namespace quorin
