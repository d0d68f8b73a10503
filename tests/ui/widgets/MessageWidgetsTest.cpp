/*
 * Drives the centre notice, the banner and the red dots in a running game and checks when they
 * appear, where they stand and what they yield to. Popups are opened through a script or
 * PopManager, events are broadcast through MEventCentre, and waits move the game on between the
 * steps. The order and length of the waits carry meaning, since a notice or banner behaves
 * differently by its age when a popup opens. Positions are compared as world rectangles, often
 * against the place where an undisturbed notice stood.
 */
#include "app/manager/GameManager.h"
#include "characters/customers/CustomerController.h"
#include "core/events/MEventCentre.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/redpoint/RedPointManager.h"
#include "guide/manager/GuideManager.h"
#include "guide/tips/GuideHandTips.h"
#include "ui/popups/PopManager.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/messages/AwardFloatText.h"
#include "ui/widgets/messages/UINotification.h"

namespace quorin {

namespace {

class MessageWidgetsTest : public WidgetTest {
protected:
    // Looked up anew on each call, so a test that restarts the game keeps no reference from before
    // the restart.
    static UINotification& Banner() { return *UIManager::Instance().GetNotification(); }

    static bool IsLit(RedPointGroup group, const std::string& id) {
        return RedPointManager::Instance().IsRedPointActive(group, id);
    }
};

TEST_F(MessageWidgetsTest, MessagesComeAndGoByThemselves) {
    // The second round shows that a message can come again after the first has gone.
    for (int round = 0; round < 2; ++round) {
        UIManager::ShowMessageCenter("Not now");
        const Ref<AwardFloatText_UI> gain = &AwardFloatText_UI::Create();
        Sees("Not now");
        Gone("CenterMessage/Box", 3);
        // The reference turns empty once the text has destroyed itself, so being merely hidden
        // would not pass.
        EXPECT_FALSE(gain);
    }
}

TEST_F(MessageWidgetsTest, ANoticeGivesWayToAPopupThatOpensUnderItButShowsOverOneThatRaisesIt) {
    UIManager::ShowMessageCenter("Collected 47");
    // This second is what makes the notice an old one that the popup may clear away. Below,
    // "Stamina -2" is followed by the popup with no wait, and so it stays.
    Wait(1);
    Sees("Collected 47");
    Play("open Pop_Settings\nuntil Pop_Settings");
    Gone("CenterMessage/Box", 0);
    UIManager::ShowMessageCenter("Not now");
    Wait(0.5);
    Sees("Not now");
    // The answer to the tap that opens a popup comes up with it, and stays.
    Play("tap Pop_Settings/Close\ngone Pop_Settings");
    UIManager::ShowMessageCenter("Stamina -2");
    Play("open Pop_Settings\nuntil Pop_Settings");
    Sees("Stamina -2");
}

// Once "Upgraded!" lay across the portrait of a new guest whose card came up with it.
TEST_F(MessageWidgetsTest, ANoticeThatComesWithAPopupOrFromItStandsClearOfItAndOfWhatAClaimGained) {
    // Needs both the notice and the gained item on the screen. The notice must be clear of the
    // popup and of the box that shows what was gained.
    const auto expectClear = [this](const char* popup, const char* words) {
        SCOPED_TRACE(words);
        Sees(words);
        const Rect notice = Until("CenterMessage/Box").GetWorldRect();
        EXPECT_FALSE(notice.Overlaps(Until(popup).GetWorldRect())) << popup;
        EXPECT_FALSE(notice.Overlaps(Until("UIFloatItems/Box").GetWorldRect()));
    };
    UIManager::ShowMessageCenter("Not now");
    Wait(0.5);
    // Measured with no popup open and half a second after the notice came. The last check repeats
    // the same wait, because the notice moves as it ages and the rectangles are compared exactly.
    const Rect home = Until("CenterMessage/Box").GetWorldRect();
    // A guest comes for the first time just as a game is upgraded, and his card comes up a moment later.
    CustomerController::Instance().SetCusCome("cus_1007");
    // Lets most of the time until the guest's card pass, so that the notice is raised shortly
    // before the card and not long ahead of it.
    Wait(4.8);
    UIManager::ShowMessageCenter("Upgraded!");
    UIManager::ShowMessageCenter_Item("+1500");
    Play("until Pop_NewCusEnter/Close\nwait 0.5");
    expectClear("Pop_NewCusEnter", "Upgraded!");
    Play("tap Pop_NewCusEnter/Close\ngone Pop_NewCusEnter\nopen Pop_Settings\nuntil Pop_Settings/Close");
    UIManager::ShowMessageCenter("Not now");
    UIManager::ShowMessageCenter_Item("+1500");
    Wait(0.5);
    expectClear("Pop_Settings", "Not now");
    // With the popup gone, it stands where it always did.
    Play("tap Pop_Settings/Close\ngone Pop_Settings");
    UIManager::ShowMessageCenter("Not now");
    Wait(0.5);
    EXPECT_EQ(Until("CenterMessage/Box").GetWorldRect(), home);
}

// Once a notice lay over the button that a tutorial's hand tapped on, and over Pixie's words (see the team
// base's tutorial).
TEST_F(MessageWidgetsTest, ANoticeStandsOffTheHandAndWhatItTapsOnAndComesBackWithoutThem) {
    UIManager::ShowMessageCenter("Not now");
    Wait(0.5);
    const Rect home = Until("CenterMessage/Box").GetWorldRect();
    // A button where the notice stands, at its right end.
    Node& button = Node::Create("Target", UIManager::Instance().GetWindowParent());
    button.SetSize({120, 80});
    button.SetAnchoredPosition(
        UIManager::Instance().GetWindowParent().ToLocal({home.max.x, home.Center().y}) - Vec2(60, 0));
    GuideHandTips& hand = *GuideManager::Instance().GetHandTips();
    hand.PointAt(button, 0);
    Step();
    // Proves that the button really lies in the way. Otherwise the checks below would pass without
    // the notice having moved at all.
    ASSERT_TRUE(button.GetWorldRect().Overlaps(home));
    const std::optional<Vec2> point = hand.GetTapPoint();
    ASSERT_TRUE(point.has_value());
    const Node& layer = hand.GetNode();
    // The tap point is in world coordinates but the footprint is worked out in those of the hand's
    // layer, so the point is taken into the layer and the rectangle back out to the world.
    const Rect glove =
        layer.GetWorld().Apply(GuideHandTips::FootprintAt(layer.ToLocal(*point), layer.GetRect()));
    // Looks at a fresh notice at three ages, since it moves while it is shown. The extra Step
    // gives even the wait of 0 one frame in which to be placed.
    for (const double seconds : {0.0, 0.5, 1.5}) {
        SCOPED_TRACE(seconds);
        UIManager::ShowMessageCenter("Not now");
        Wait(seconds);
        Step();
        const Rect notice = Until("CenterMessage/Box").GetWorldRect();
        EXPECT_FALSE(notice.Overlaps(button.GetWorldRect()));
        EXPECT_FALSE(notice.Overlaps(glove));
    }
    // Only the hand goes; the button stays where it is. The notice returns home all the same, so a
    // button in its place does not move it unless the hand points there.
    hand.HideHandTipClick();
    UIManager::ShowMessageCenter("Not now");
    Wait(0.5);
    EXPECT_EQ(Until("CenterMessage/Box").GetWorldRect(), home);

    // A button with the hand on it just above the notice, which passed under them as it rose and faded.
    const Node& parent = UIManager::Instance().GetWindowParent();
    // Local units for one world unit. If a parent 1000 units high covered 10 in the world, this
    // would be 100, and the 40 units used below would be 0.4.
    const float perUnit = parent.GetSize().y / parent.GetWorldRect().Size().y;
    button.SetAnchoredPosition(parent.ToLocal(home.Center()));
    hand.PointAt(button, 0);
    Step();
    // How far the bottom of the pointed area lies from the button's centre, negative when it
    // reaches below. It is measured with the button at home and used to place it anew.
    const float below = hand.GetPointedArea()->min.y - button.GetWorldRect().Center().y;
    // Taking the offset off puts the bottom of the area level with the top of the notice, and the
    // 30 local units then lift it into a narrow gap.
    button.SetAnchoredPosition(parent.ToLocal({home.Center().x, home.max.y - below}) + Vec2(0, 30));
    Step();
    // Both conditions frame that gap: the area is clear of where the notice starts, yet less than
    // 40 units above it, where a rising notice would run into it.
    ASSERT_FALSE(hand.GetPointedArea()->Overlaps(home));
    ASSERT_LT(hand.GetPointedArea()->min.y, home.max.y + 40 / perUnit);
    UIManager::ShowMessageCenter("Not now");
    // Checked frame by frame, because an overlap on the way up could be over before a single later
    // look.
    for (int frame = 0; frame < 130; ++frame) {
        Step();
        // Once the notice has faded its box may be missing or inactive, and such a frame has
        // nothing to compare.
        if (const Ref<Node> box = Until("CenterMessage").FindDescendant("Box"); box && box->IsActiveInTree())
            ASSERT_FALSE(box->GetWorldRect().Overlaps(*hand.GetPointedArea())) << "frame " << frame;
    }
    hand.HideHandTipClick();
}

TEST_F(MessageWidgetsTest, BannersTakeTurnsAndNewsIsToldOnlyOnce) {
    int finished = 0;
    UINotificationPlayInfo news("DIF_desk", "New desk", "", DefaultGoods("goods_gold", 1500));
    news.onComplete = {&Banner(), [&finished] { ++finished; }};
    Banner().Add(news);
    Banner().Add(UINotificationPlayInfo("A hint"));
    // The stay of a banner ends between 3.5 and 4 seconds: the callback has not run at the first
    // mark and has run exactly once at the second.
    Wait(3.5);
    EXPECT_EQ(Words(Banner(), "Count"), "1,500");
    EXPECT_EQ(finished, 0);
    Wait(0.5);
    EXPECT_EQ(finished, 1);
    Sees("A hint");
    // Both banners use the same nodes, so the goods of the news must not linger beside a hint that
    // has none.
    Gone("Banner/Item", 0);

    Banner().ClearnAll(true);
    Wait(0.5);
    EXPECT_FALSE(Banner().IsShownNotification());

    Away(60);
    LoadGame();
    // The id was told before the game was loaded again, and that is remembered, so the same news
    // is not shown.
    Banner().Add({"DIF_desk", "New desk", ""});
    Wait(0.1);
    EXPECT_FALSE(Banner().IsShownNotification());
}

TEST_F(MessageWidgetsTest, TwoBannersOfOneNewIdAreBothShownAndCanBeAskedFor) {
    // Both are queued before either has been shown to its end, so the first does not make the
    // second old news.
    Banner().Add({"FG_game", "First", ""});
    Banner().Add({"FG_game", "Second", ""});
    Sees("First");
    const auto about = [](const char* topic) {
        return [topic](const UINotificationPlayInfo& info) { return info.topic == topic; };
    };
    // With false only the waiting banners are searched, with true the one on the screen as well.
    // "First" is showing and is found only with true; "Second" is found with false until it takes
    // the screen itself.
    EXPECT_FALSE(Banner().HasNeedInfo(about("First"), false));
    EXPECT_TRUE(Banner().HasNeedInfo(about("First"), true));
    EXPECT_TRUE(Banner().HasNeedInfo(about("Second"), false));
    Wait(3.7);
    Sees("Second");
    EXPECT_FALSE(Banner().HasNeedInfo(about("Second"), false));
}

TEST_F(MessageWidgetsTest, NewsWaitsForAnOpenPopupToCloseButAHintComesAtOnce) {
    PopManager::Instance().Open(PopName::Pop_Settings);
    Wait(1);
    ASSERT_TRUE(PopManager::Instance().HasOpenedPop());
    Banner().Add({"", "First news", ""});
    Banner().Add({"", "", "", DefaultGoods("goods_gold", 5)});
    // Added last but shown first, because a hint does not wait for the popup as the two pieces of
    // news before it do.
    Banner().Add(UINotificationPlayInfo("A hint"));
    Sees("A hint");
    // Long enough for the hint to end. Nothing follows it, so the news is still being held back.
    Wait(4);
    EXPECT_FALSE(Banner().IsShownNotification());

    // Afterwards the news comes in its order, each for its whole stay.
    PopManager::Instance().Close(PopName::Pop_Settings);
    Sees("First news");
    // A banner that had begun its time behind the popup would be gone by now. One more second
    // brings the second news, known by its count of 5.
    Wait(3);
    EXPECT_TRUE(Banner().IsShownNotification());
    Wait(1);
    EXPECT_EQ(Words(Banner(), "Count"), "5");
}

TEST_F(MessageWidgetsTest, NewsOnTheScreenGivesWayToAPopupAndAHintStaysClearOfItsHead) {
    Banner().Add({"", "Early news", ""});
    Sees("Early news");
    Wait(1);
    PopManager::Instance().Open(PopName::Pop_Settings);
    // A single frame is enough: the news has to leave at once, not fade out over the opening
    // popup.
    Step();
    Node& banner = *Banner().GetNode().FindDescendant("Banner");
    EXPECT_FALSE(banner.IsActiveInTree());

    // A hint, even one given before the popup opened, keeps to the foot of the screen.
    Banner().Add(UINotificationPlayInfo("A hint"));
    Until("Pop_Settings/Close");
    Wait(0.5);
    ASSERT_TRUE(banner.IsActiveInTree());
    const Rect hint = banner.GetWorldRect();
    for (const char* part : {"Pop_Settings/Ribbon/Title", "Pop_Settings/Close"}) {
        const Rect head = Until(part).GetWorldRect();
        EXPECT_FALSE(hint.Overlaps(head)) << part;
    }
    Wait(4);
    EXPECT_FALSE(Banner().IsShownNotification());

    // Once the popup has closed, the news comes back for its whole stay.
    PopManager::Instance().Close(PopName::Pop_Settings);
    Sees("Early news");
    // The news had already been up for a second. Had it come back for the rest of its time only,
    // it would have ended within these three seconds.
    Wait(3);
    EXPECT_TRUE(Banner().IsShownNotification());
}

TEST_F(MessageWidgetsTest, APCLightsTheWayToItsTabButHasNoDotOfItsOwn) {
    // The same event is sent for two kinds of decoration. The PC lights the tab but gets no dot
    // under its own id, while the desk does get one.
    MEventCentre::Broadcast(MEventType::OnDecIsFinded, OnDecIsFindedArgs{"Dec_PC1_1002"});
    EXPECT_TRUE(IsLit(RedPointGroup::TabDecAny, "ANY"));
    EXPECT_FALSE(IsLit(RedPointGroup::NewDecFind, "Dec_PC1_1002"));
    MEventCentre::Broadcast(MEventType::OnDecIsFinded, OnDecIsFindedArgs{"Dec_Desk1_1003"});
    EXPECT_TRUE(IsLit(RedPointGroup::NewDecFind, "Dec_Desk1_1003"));
}

// Once the menu and its tab kept a dot after the first desk was bought, for nothing new at all.
TEST_F(MessageWidgetsTest, WhatWasOnSaleFromTheStartLightsNoWayToIt) {
    // Puts out both lights first, so that a light found afterwards can only come from the event
    // below.
    for (const RedPointGroup group : {RedPointGroup::TabDecAny, RedPointGroup::ButtonMenuAny})
        RedPointManager::Instance().Boradcast(group, "ANY", false);
    MEventCentre::Broadcast(MEventType::OnDecIsFinded, OnDecIsFindedArgs{"Dec_Desk1_1001"});
    EXPECT_FALSE(IsLit(RedPointGroup::TabDecAny, "ANY"));
    EXPECT_FALSE(IsLit(RedPointGroup::ButtonMenuAny, "ANY"));
}

TEST_F(MessageWidgetsTest, BannersAndDotsWorkAfterARestartInTheMiddleOfABanner) {
    Banner().Add(UINotificationPlayInfo("Before"));
    Sees("Before");
    GameManager::Instance().ReStartGame();
    // The restart takes effect over some frames; the test goes on only once the game no longer
    // counts as initialised.
    ASSERT_TRUE(WaitFor([] { return !GameLifecycle::IsGameInied(); }));
    // Longer than a banner's stay, so anything left over from "Before" has time to run while no
    // game is loaded.
    Wait(5);
    LoadGame();

    Banner().Add(UINotificationPlayInfo("After"));
    Sees("After");
    // Sent after the reload to show that the red dots listen to events again.
    MEventCentre::Broadcast(MEventType::OnStaffIsFinded, OnStaffIsFindedArgs{"staff_1002"});
    EXPECT_TRUE(IsLit(RedPointGroup::NewStaffFind, "staff_1002"));
}

} // namespace

} // namespace quorin
