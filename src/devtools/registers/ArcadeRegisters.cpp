/*
 * Fills two folders of the developer panel with cheats for the minigames. Each register adds its
 * buttons in Init, and the work happens later, when a button's callback runs. Callbacks that need
 * a window or a view look it up at that moment and do nothing without it, while the mode switches
 * flip flags in the shared developer settings.
 */
#include "core/device/DevelopeGameSettings.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "economy/operations/PCComponentLevelUpPurchaseOperation.h"
#include "engine/draw/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "minigames/archer/Window_ArcherGame.h"
#include "minigames/dig/GameView_HardwareGame.h"
#include "minigames/dig/HardwareGameController.h"
#include "ui/root/ScreenNames.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

// Sorting order given to the treasures when they have a SortingGroup.
constexpr int kTreasuresOnTop = 100;

class DevelopeButtonRegister_HardwareGame final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButton("显示硬件位置", &ShowTreasures);
        // The count is captured by value, as the loop variable is gone by the time a button is
        // pressed.
        for (const int taps : {1, 14})
            AddDelegateButton("剩余次数-" + std::to_string(taps),
                              [taps] { HardwareGameController::Instance().ReleaseHandleCount(taps); });
        AddDelegateButton("剩余次数+1", [] { HardwareGameController::Instance().AddHandleCount(1); });
        // One press runs the level-up operation for the four part types in turn.
        AddDelegateButton("硬件等级+1", [] {
            for (const PCComponentTypeEnum part : {PCComponentTypeEnum::CPU, PCComponentTypeEnum::Disk,
                                                   PCComponentTypeEnum::GPU, PCComponentTypeEnum::Memory})
                PCComponentLevelUpPurchaseOperation(part, true).Claim();
        });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "淘硬件作弊"; }

private:
    /// Draws the buried treasures above the cells, so that their places show.
    static void ShowTreasures() {
        // Searched for on each press, because the view exists only while the minigame is in the
        // scene.
        const Ref<GameView_HardwareGame> view = App::Get<Scene>().Find<GameView_HardwareGame>();
        if (!view)
            return;
        view->ShowAllTreasures();
        const Ref<Node> treasures = view->GetNode().FindDescendant("Treasures");
        if (!treasures)
            return;
        // With a SortingGroup the order decides what is drawn on top. Without one the node is made
        // the last sibling, so that it comes after the others under its parent.
        if (const Ref<SortingGroup> group = treasures->Get<SortingGroup>())
            group->SetOrder(kTreasuresOnTop);
        else
            treasures->SetAsLastSibling();
    }
};

class DevelopeButtonRegister_MiniGame final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddDelegateButton("射箭游戏/快速射击", [] {
            // The strike needs the window to be both active and open; otherwise the press has no
            // effect.
            const Ref<Window_ArcherGame> archer =
                WindowManager::Instance().GetActive<Window_ArcherGame>(WindowName::Window_ArcherGame);
            if (archer && archer->IsOpen())
                archer->StrikeHeadNow();
        });
        // Capturing this reference by reference binds the callbacks to the settings object itself,
        // not to the local name, so they remain valid after Init returns.
        DevelopeGameSettings& flags = DevelopeGameSettings::Instance();
        // The caption is a function, not a fixed text, so it can state the flag's present value
        // after the press has flipped it. The switches below work the same way.
        AddDelegateButtonWithLabel(
            "飞行游戏/无敌", [&flags] { return FlagLine("无敌", flags._isFlyingGameGodMode); },
            [&flags] { flags._isFlyingGameGodMode = !flags._isFlyingGameGodMode; });
        AddDelegateButtonWithLabel(
            "钓鱼游戏/自动钓鱼", [&flags] { return FlagLine("自动钓鱼", flags._autoFishingMode); },
            [&flags] { flags._autoFishingMode = !flags._autoFishingMode; });
        AddDelegateButtonWithLabel(
            "棍子游戏/神棍手-必中", [&flags] { return FlagLine("神棍手-必中", flags._stickGodMode); },
            [&flags] { flags._stickGodMode = !flags._stickGodMode; });
        AddDelegateButtonWithLabel(
            "跳跃游戏/无敌", [&flags] { return FlagLine("无敌", flags._jumpingGameGodMode); },
            [&flags] { flags._jumpingGameGodMode = !flags._jumpingGameGodMode; });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "小游戏"; }
};

} // namespace

REGISTER_DEV_BUTTONS(DevelopeButtonRegister_HardwareGame)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_MiniGame)

} // namespace quorin
