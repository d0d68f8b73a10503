/*
 * Fills sample screens with prices, goods, timers, icons and messages, then checks that no label
 * overflows and saves a picture, once for each language. Each stage first makes its screen or
 * messages, then fills the named parts, waits and shoots. The stages run in one game, one after
 * the other, so what an earlier one put on the screen can still be there in a later one.
 */
#include "core/events/MEventCentre.h"
#include "core/language/ToLanguage.h"
#include "core/text/RichText.h"
#include "core/time/TrustedTime.h"
#include "economy/rules/DefaultConditioin.h"
#include "engine/draw/Image.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/goods/BagGrid.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/messages/AwardFloatText.h"
#include "ui/widgets/messages/UINotification.h"
#include "ui/widgets/progress/LoadingRes.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/progress/UIProgressBar.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/DialogueBox.h"
#include "ui/widgets/text/DoubleEffects.h"

namespace quorin {

namespace {

class WidgetGalleryTest : public WidgetTest, public testing::WithParamInterface<const char*> {
protected:
    // Set in the constructor because SetUp, which runs after it, already loads the game.
    WidgetGalleryTest() { Options().game.settings.Set("language", GetParam()); }

    // The name can also be a path, such as "Meters/Count", and the node found must carry the
    // widget asked for.
    template <class Widget>
    Widget& Part(std::string_view name) {
        return *Until(name).Get<Widget>();
    }

    void FillOffers() {
        // The prices range from 0 to six digits, so that both the free form and long amounts are
        // tried.
        Part<PreinstallButton>("Buy").SetPriceWithFix_Coin(120000, "Gallery_Action");
        Part<PreinstallButton>("Watch").SetRewardText("Gallery_Advert");
        Part<PreinstallButton>("Free").SetPrice(0, "", "icon_chip");
        Part<PreinstallButton>("Dear").SetPrice(128000, "Gallery_Action", "icon_diamond");
        Part<PreinstallButton>("Use").SetNormalText("Gallery_Action");
        Part<UIDescriptionLines>("Conditions")
            .SetText(std::vector<DefaultConditioin>{{"needVIP", "0"}, {"needVIP", "300"}});
        // The translated sentence is itself a pattern, into which the amount is put; the result is
        // a list of one line.
        const auto earns = [](int coins) { return std::vector{Format(ToLanguage("Gallery_Effect"), coins)}; };
        Part<DoubleEffects>("Effects").SetTexts(earns(8), earns(20));
        Part<GoodsItemsGroup>("Awards").SetGoods(
            {{"goods_gold", 12000}, {"goods_chip", 5}, {"item1003", 2}, {"goods_mobadebris", 40}});
        Part<GoodsItemsGroup>("Costs").SetGoods({{"goods_gold", 6}, {"item3001", 2}, {"item2002", 12}});
    }

    void FillReadouts() {
        Part<UIProgressBar>("Meters/Count").SetProgress(3.f, 10.f);
        // The countdown is given the moment at which it ends, not the time that is left.
        Part<ProgressBar>("Cooldown").SetCountdownTime(Tools::GetNowTimeStamp() + 75, 200);
        // A constant reading, so the clock's picture doesn't depend on how long the test has
        // waited.
        Part<UITimerTraceInfo>("Clock").Init([] { return 75.f; });
        // Sent as an event and not to a named part, so whatever shows it must be listening by now.
        MEventCentre::Broadcast(MEventType::OnStaffIsFinded, OnStaffIsFindedArgs{"staff_1001"});
        Part<DialogueBox>("Dialogue").SetTexts(std::vector{ToLanguage("Gallery_Sentence")});
        Part<DialogueBox>("Dialogue").PlayNext();

        std::string icons;
        for (const char* name :
             {"item_mint", "item_soda", "item_bento", "item_playbook", "item_wafer", "item_contacts",
              "item_platter", "item_alloy", "item_tube", "item_velvet", "item_joystick", "star_icon_full",
              "star_icon_empty", "timer_icon_white", "leaflet_icon", "Subbranch_Heart_icon",
              "Subbranch_Manager_Debris_icon_Pink"})
            icons += ToSpriteText(name);
        Part<CustomImageText>("Icons").SetText(icons);
    }

    void ShowMessages() {
        const std::string sentence = ToLanguage("Gallery_Sentence");
        const DefaultGoods desk("Dec_Desk1_1003", -1);
        UIManager::Instance().GetNotification()->Add({"News", desk.GetGoodsName(), sentence, desk});
        // This call is given the key of a text, while the next one is given the finished words.
        UIManager::ShowMessageCenter("Gallery_Sentence");
        UIManager::ShowMessageCenter_Item(Format(ToLanguage("Gallery_Effect"), 30));
        AwardFloatText_UI& gain = AwardFloatText_UI::Create();
        gain.SetPosition({1.5f, -1});
        gain.SetText("<Sprite=icon_coin/>+120");
    }

    void CheckAndShoot(std::string_view name) {
        // The search starts at the root of the interface, so windows and messages are checked
        // along with the gallery. A label that overflows is reported by its path without stopping
        // the test, and the picture is still taken.
        for (const Ref<Text>& label : UIManager::Instance().GetNode().GetAllInChildren<Text>())
            EXPECT_FALSE(label->Overflows()) << label->GetNode().GetPath();
        // The language is part of the name, as in "widgets_zh.png", so the two runs don't
        // overwrite each other's pictures.
        Shot(App::Get<Assets>().GetFolder().parent_path() / Format("{0}_{1}.png", name, GetParam()));
    }
};

TEST_P(WidgetGalleryTest, EveryWidgetFitsItsWords) {
    Make<Image>("WidgetGallery");
    FillOffers();
    FillReadouts();
    Wait(8);
    CheckAndShoot("widgets");

    Tap("Help");
    ShowMessages();
    Wait(0.5);
    CheckAndShoot("messages");

    // Nothing here removes the gallery: the bag is added to the same layer.
    Make<Image>("SampleBag");
    Part<BagGrid_4>("Bag").SetData({}, 30);
    UILoadRes::Instance()->Show();
    Wait(5);
    CheckAndShoot("loading");
}

// Each language is a test of its own, with a newly loaded game.
INSTANTIATE_TEST_SUITE_P(Languages, WidgetGalleryTest, testing::Values("zh", "en"));

} // namespace

} // namespace quorin
