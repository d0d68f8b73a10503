#pragma once

#include "core/base/IManager.h"
#include "core/base/MonoSingleton.h"
#include "ui/root/ScreenCache.h"
#include "ui/views/WindowBase.h"

namespace quorin {

/// Opens windows at once, the newest in front.
class WindowManager : public MonoSingleton<WindowManager>, public IManager {
public:
    void Init() override {}

    template <class T = WindowBase>
    Ref<T> Open(WindowName name, const std::string& bundle = {}) {
        return OpenWindow(name, bundle).As<T>();
    }

    /// Loads the bundle first.
    template <class T = WindowBase>
    void LoadAndOpen(WindowName name, const std::string& bundle, Callback<T&> onOpened = {}) {
        WhenLoaded(bundle, {this, [=, this] {
                                if (const Ref<T> window = Open<T>(name, bundle))
                                    onOpened(*window);
                            }});
    }

    /// The window if it was ever opened, open or not.
    template <class T = WindowBase>
    Ref<T> GetActive(WindowName name) const {
        return WindowDic_.Find(name).As<T>();
    }

    /// The window that was last opened while it was closed.
    Ref<WindowBase> GetLastOpenWindow() const { return LastOpenWindow_; }

    void Close(WindowName name) { WindowDic_.Close(name); }
    void CloseAndUnload(WindowName name, const std::string& bundle);
    void RemoveInstance(WindowName name) { WindowDic_.Destroy(name); }
    /// Also destroys every window.
    void CloseAll() { WindowDic_.CloseAndDestroyAll(); }

    void OpenFirstScene();
    void UnloadFirstScene();

private:
    Ref<WindowBase> OpenWindow(WindowName name, const std::string& bundle);
    static void WhenLoaded(const std::string& bundle, Callback<> action);

    ScreenCache<WindowName, WindowBase> WindowDic_;
    Ref<WindowBase> LastOpenWindow_;
};

} // namespace quorin
