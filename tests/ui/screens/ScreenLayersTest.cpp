/*
 * Checks which screen lies in front, and under which parent, as game views, windows, queued popups
 * and stacked popups open and close together. Most tests load the game, open screens through their
 * managers, and let frames or time pass before looking, because openings, turns in the queue and
 * unloading are not complete at the moment of the call. Position is judged by hit tests and
 * sibling order, and dimming by the alpha of the two masks. Refs are also used to tell whether a
 * screen still exists, as they read false once it is destroyed.
 */
#include "app/manager/GameManager.h"
#include "core/base/GameRootManager.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
#include "engine/draw/CanvasGroup.h"
#include "engine/draw/HitTest.h"
#include "engine/draw/Image.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"
#include "ui/pages/BaseSubPage.h"
#include "ui/popups/ContentOnly.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"
#include "ui/root/UIManager.h"
#include "ui/views/GameViewManager.h"
#include "ui/views/WindowManager.h"

namespace quorin {
namespace {

class ScreenLayersTest : public GameTest {
protected:
    static Node& Sheet() { return App::Get<Assets>().GetTemplate("PlainSheet").Instantiate({}); }

    /// Whether a tap in the middle of the screen lands on the screen.
    static bool InFront(const Component& screen) {
        const std::vector<Hit> hits = HitTest(kMiddle);
        return !hits.empty() && hits.front().node->IsWithin(screen.GetNode());
    }

    // Counts the pages active in the tree, so pages of a hidden popup count as not shown.
    static int ShownPages(const PopBase& pop) {
        return static_cast<int>(std::ranges::count_if(pop.GetSubPages(), [](const Ref<BaseSubPage>& page) {
            return page->GetPageView().IsActiveInTree();
        }));
    }

    // Half of a 640 x 1138 screen; a test at another size would need another point.
    static constexpr Vec2 kMiddle{320, 569};
};

TEST_F(ScreenLayersTest, EveryKindOfScreenOpensInItsLayerAndOrderAlsoAfterARestart) {
    // The second pass runs on what the restart at the end of the first left behind, so a manager
    // that kept stale state would fail there.
    for (const char* start : {"first start", "after a restart"}) {
        SCOPED_TRACE(start);
        LoadGame();

        GameViewManager& views = GameViewManager::Instance();
        const Ref<GameViewBase> street = views.GetOrLoad(GameViewName::GameView_Outside);
        street->Open({}, false);
        EXPECT_TRUE(street->GetNode().IsWithin(GameRootManager::Instance().GetGameViewParent()));
        EXPECT_EQ(views.GetLastOpenGameView(), street);

        const Ref<WindowBase> hud = WindowManager::Instance().Open(WindowName::Window_Main);
        const Ref<Window_ContentOnly> cover = Window_ContentOnly::Get(Sheet());
        EXPECT_TRUE(cover->GetNode().IsWithin(UIManager::Instance().GetWindowParent()));
        // Among siblings, the higher index is drawn later and so lies over the lower one.
        EXPECT_GT(cover->GetNode().GetSiblingIndex(), hud->GetNode().GetSiblingIndex());
        Step();
        EXPECT_TRUE(InFront(*cover));

        // Queued popups take turns in the order asked for, over every window, each with its pages.
        const Ref<PopBase> missions = PopManager::Instance().Open(PopName::Pop_Mission);
        // Asked for while the missions popup holds the turn, so it must wait until that one is
        // closed.
        const Ref<Pop_ContentOnly> next = Pop_ContentOnly::Get(Sheet(), {});
        Until("Pop_Mission");
        Wait(0.3);
        EXPECT_FALSE(next->IsOpening());
        EXPECT_TRUE(InFront(*missions));
        EXPECT_EQ(ShownPages(*missions), 1);
        const Ref<BaseSubPage> lastPage = missions->GetSubPages().back();
        lastPage->Focus();
        Step();
        // Still one: focusing the last page must hide the page shown before it.
        EXPECT_EQ(ShownPages(*missions), 1);
        EXPECT_TRUE(lastPage->GetPageView().IsActiveInTree());

        const Ref<StackPop_ContentOnly> detail = StackPop_ContentOnly::Get(Sheet());
        Wait(0.3);
        EXPECT_TRUE(detail->GetNode().IsWithin(UIManager::Instance().GetStackPopParent()));
        EXPECT_TRUE(InFront(*detail));

        detail->Close();
        Step();
        EXPECT_TRUE(InFront(*missions));
        missions->Close();
        Wait(0.3);
        EXPECT_TRUE(next->IsOpening());
        EXPECT_TRUE(InFront(*next));
        next->Close();
        Wait(0.3);
        EXPECT_TRUE(InFront(*cover));
        // The queue is empty by now, so the mask must be gone as well, or it would go on dimming
        // the windows.
        EXPECT_FALSE(UIManager::Instance().popMask->GetNode().IsActive());

        GameManager::Instance().ReStartGame();
        Wait(4);
        // The restart must have destroyed the old screens; the next pass then gets new ones from
        // the managers.
        EXPECT_FALSE(street);
        EXPECT_FALSE(cover);
        EXPECT_FALSE(PopManager::Instance().HasPopOpenning());
        EXPECT_TRUE(StackPopManager::Instance().IsCloseAll());
    }
}

// Once two masks, one over the other, left the screen almost black; then the popup below was shaded so
// lightly that its ribbon and close button read as live beside the stacked popup's.
TEST_F(ScreenLayersTest, AStackedPopupOverAPopupShadesItAsFullyAsTheHallAndTheHallOnce) {
    // A mask's shade as drawn: its colour, through its fading.
    const auto shade = [](const Component& mask) {
        const Ref<CanvasGroup> group = mask.GetNode().Get<CanvasGroup>();
        return mask.GetNode().IsActiveInTree()
                   ? mask.GetNode().Get<Image>()->GetAlpha() * (group ? group->GetAlpha() : 1)
                   : 0.0f;
    };
    Play("enter\ndismiss\ntap Btn_Menu\nuntil Pop_Menu\nwait 0.5");
    const CanvasGroup& below = *UIManager::Instance().popMask;
    const Button& above = *UIManager::Instance().stackPopMask;
    // The shade of a single mask over the hall is the measure for all the later comparisons.
    const float alone = shade(below);
    EXPECT_GT(alone, 0.7f);
    Play("tap Dec_Desk1_1001\nuntil StackPop_BuyFitment\nwait 0.5");
    EXPECT_NEAR(shade(above), alone, 0.01f) << "the popup below does not look as if it waited";
    // Each mask lets through one minus its shade, and the two multiply. If alone is 0.75 and both
    // masks were full, the hall would be shaded by 1 - 0.25 * 0.25 = 0.94, so the lower mask has
    // to give way while the upper one is shown.
    EXPECT_NEAR(1 - (1 - shade(below)) * (1 - shade(above)), alone, 0.01f) << "the hall is dimmed twice";

    Play("tap StackPop_BuyFitment/Close\nwait 0.5");
    EXPECT_NEAR(shade(below), alone, 0.01f) << "the menu is not shaded as it was";
    // Opened with no popup beneath, the stacked popup has to bring the full shade by itself.
    Play("tap Pop_Menu/Close\ngone Pop_Menu\nopen StackPop_BuyFitment\nwait 0.5");
    EXPECT_NEAR(shade(above), alone, 0.01f) << "alone, it dims fully";
}

TEST_F(ScreenLayersTest, AnOpenWindowKeepsItsPlaceAndAnUnloadedOneStartsAfresh) {
    LoadGame();
    WindowManager& windows = WindowManager::Instance();
    const Ref<WindowBase> hud = windows.Open(WindowName::Window_Main);
    const Ref<Window_ContentOnly> cover = Window_ContentOnly::Get(Sheet());
    // Asking for a window that is already open neither raises it above the cover nor counts as
    // another opening.
    windows.Open(WindowName::Window_Main);
    EXPECT_LT(hud->GetNode().GetSiblingIndex(), cover->GetNode().GetSiblingIndex());
    EXPECT_EQ(hud->OpenTimes(), 1);
    EXPECT_EQ(windows.GetLastOpenWindow(), cover);

    // Closing keeps the window loaded, so opening it again raises it to the front and the count
    // goes on to 2.
    hud->Close();
    windows.Open(WindowName::Window_Main);
    EXPECT_GT(hud->GetNode().GetSiblingIndex(), cover->GetNode().GetSiblingIndex());
    EXPECT_EQ(hud->OpenTimes(), 2);
    EXPECT_EQ(windows.GetLastOpenWindow(), hud);

    windows.CloseAndUnload(WindowName::Window_Main, {});
    Step();
    EXPECT_FALSE(hud);
    // A newly loaded window starts counting at 1 again, which shows that the old one was not
    // reused.
    EXPECT_EQ(windows.Open(WindowName::Window_Main)->OpenTimes(), 1);
}

TEST_F(ScreenLayersTest, AGameViewOpensBehindItsTransitionAndTheViewsRememberTheirOrder) {
    LoadGame();
    GameViewManager& views = GameViewManager::Instance();
    const Ref<GameViewBase> hall = views.GetOrLoad(GameViewName::GameView_Main);
    const Ref<GameViewBase> street = views.GetOrLoad(GameViewName::GameView_Outside);
    street->Open({}, false);

    bool covered = false;
    // The callback only marks the moment the screen is covered; the hall must be closed before it
    // and open after it.
    hall->Open(TransitionType::Normal, {&*hall, [&] { covered = true; }});
    Step();
    EXPECT_FALSE(hall->IsOpen()) << "before the screen is covered";
    WaitFor([&] { return covered; });
    EXPECT_TRUE(hall->IsOpen());
    EXPECT_EQ(views.GetLastOpenGameView(), hall);
    // The recall is the view opened before the last one.
    EXPECT_EQ(views.GetGameViewRecall(), street);

    // Asked to open while it is open, the street neither opens again nor closes the hall.
    street->Open(GameViewName::GameView_Main);
    Wait(2);
    EXPECT_TRUE(hall->IsOpen());
    EXPECT_EQ(street->OpenTimes(), 1);
}

TEST_F(ScreenLayersTest, APageFocusedWhileItsPopupIsClosedIsTheOneShownAtTheNextOpening) {
    LoadGame();
    const Ref<PopBase> missions = PopManager::Instance().Open(PopName::Pop_Mission);
    const Ref<BaseSubPage> lastPage = missions->GetSubPages().back();
    // Focused before the popup has come up, so the choice has to survive the opening, which must
    // not fall back to another page.
    lastPage->Focus();
    Until("Pop_Mission");
    Step();
    EXPECT_TRUE(lastPage->GetPageView().IsActiveInTree());
    EXPECT_EQ(ShownPages(*missions), 1);
}

} // namespace
} // namespace quorin
