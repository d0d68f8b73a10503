#include "core/log/LLog.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "engine/base/App.h"
#include "engine/base/NamedEnum.h"
#include "engine/host/Device.h"
#include "guide/notifications/MLocalNotificationManager.h"
#include "platform/popups/RateUsController.h"
#include "ui/root/ScreenNames.h"
#include "ui/views/GameViewBase.h"
#include "ui/views/GameViewManager.h"

namespace quorin {
namespace {

class DevelopeButtonRegister_View final : public DevelopeButtonRegister {
public:
    void Init() override {
        for (const GameViewName name : EnumValues<GameViewName>())
            AddDelegateButton(EnumName(name), [name] {
                GameViewManager& views = GameViewManager::Instance();
                const Ref<GameViewBase> last = views.GetLastOpenGameView();
                const GameViewName from = last ? last->GetGameViewName() : GameViewName::GameView_Main;
                if (const Ref<GameViewBase> view = views.GetOrLoad(name))
                    view->Open(from);
            });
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
