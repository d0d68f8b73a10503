#include "characters/street/OutsideController.h"
#include "core/log/LLog.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/App.h"
#include "engine/base/NamedEnum.h"
#include "engine/host/Device.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "minigames/dig/HardwareGameController.h"
#include "platform/popups/RateUsController.h"
#include "ui/root/ScreenNames.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"

namespace quorin {
namespace {

bool IsViewOpen(GameViewName name) {
    const Ref<GameViewBase> view = GameViewManager::Instance().GetActive(name);
    return view && view->IsOpen();
}

/// Opens a view the way the game does, so that the way back out of it is the game's too: the street lies over
/// the hall, the dig takes the hall's place behind a transition, and the hall comes back by the way out of
/// whatever is open.
void OpenAsTheGameDoes(GameViewName name) {
    GameViewManager& views = GameViewManager::Instance();
    switch (name) {
    case GameViewName::GameView_Main:
        if (IsViewOpen(GameViewName::GameView_HardwareGame))
            HardwareGameController::Instance().CloseView();
        else if (IsViewOpen(GameViewName::GameView_Outside))
            views.CloseAndOpenMainView(GameViewName::GameView_Outside);
        else if (!IsViewOpen(name))
            views.GetOrLoad(name)->Open();
        return;
    case GameViewName::GameView_Outside:
        if (!IsViewOpen(name) && !IsViewOpen(GameViewName::GameView_HardwareGame))
            OutsideController::Instance().OpenOutView();
        return;
    case GameViewName::GameView_HardwareGame:
        if (!IsViewOpen(name)) {
            views.Close(GameViewName::GameView_Outside);
            HardwareGameController::Instance().OpenView();
        }
        return;
    }
}

class DevelopeButtonRegister_View final : public DevelopeButtonRegister {
public:
    void Init() override {
        for (const GameViewName name : EnumValues<GameViewName>())
            AddDelegateButton(EnumName(name), [name] { OpenAsTheGameDoes(name); });
        AddDelegateButton("打开点赞", [] { RateUsController::OpenRateUsView(); });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "View"; }
};

class DevelopeButtonRegister_TestFunc final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButtonWithLabel(
            "显示Log", [] { return FlagLine("显示Log", LLog::IsEnabled()); },
            [] { LLog::SetEnabled(!LLog::IsEnabled()); });
        // The window never waits for the display, so the cap alone sets how often it is drawn.
        for (const int framesPerSecond : {30, 60, 120, 240})
            AddDelegateButton("帧率" + std::to_string(framesPerSecond),
                              [framesPerSecond] { App::Get<Device>().SetTargetFrameRate(framesPerSecond); });
        AddDelegateButton("打开通知窗口", [] { MLocalNotificationManager::OpenNotificationPop(); });
        AddDelegateButton("发送测试通知", [] { MLocalNotificationManager::Add("notify1001", std::nullopt); });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "测试"; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_View)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_TestFunc)

} // namespace quorin
