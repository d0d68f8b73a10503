/*
 * Fills each kind of widget while its node is still inactive, then activates it and reads one
 * label. The table pairs a template with the call that fills it, the path of the label and the
 * words expected there, and a single loop runs every row through the same steps. A widget that
 * sets itself up only on activation has to keep what it was given until then, or set itself up
 * when it is filled.
 */
#include "core/language/ToLanguage.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/goods/GoodsItems.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"
#include "ui/widgets/progress/UIProgressBar.h"
#include "ui/widgets/progress/UITimerTraceInfo.h"
#include "ui/widgets/text/CustomImageText.h"
#include "ui/widgets/text/DoubleEffects.h"
#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

namespace {

using NeverActiveWidgetsTest = WidgetTest;

/// Screens fill their widgets as they build them, which is before the widgets were ever shown.
TEST_F(NeverActiveWidgetsTest, EveryWidgetShowsWhatItWasGivenBeforeItWasEverActive) {
    struct Case {
        const char* widget;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the node as their argument.
        void (*fill)(Node& widget);
        // Path of the label below the widget's node; empty when the text sits on that node itself,
        // as for "ImageText".
        const char* label;
        const char* words;
    };
    // "PriceButton" comes twice, since a price and a normal text go to different labels. The
    // countdown drops the fraction: 75.5 seconds read as "01:15".
    const Case cases[] = {
        {"PriceButton", [](Node& node) { node.Get<PreinstallButton>()->SetPrice(120, "", "icon_coin"); },
         "Price", "<Sprite=icon_coin/> 120"},
        {"PriceButton", [](Node& node) { node.Get<PreinstallButton>()->SetNormalText("Gallery_Action"); },
         "Normal/Label", "Gallery_Action"},
        {"CountBar", [](Node& node) { node.Get<UIProgressBar>()->SetProgress(3.f, 10.f); }, "Label", "3/10"},
        {"Countdown", [](Node& node) { node.Get<UITimerTraceInfo>()->Init([] { return 75.5f; }); }, "Label",
         "01:15"},
        {"ImageText", [](Node& node) { node.Get<CustomImageText>()->SetText("<Sprite=icon_coin/>8"); }, "",
         "<Sprite=icon_coin/>8"},
        {"GoodsCell", [](Node& node) { node.Get<GoodsItems>()->SetGoods(DefaultGoods("goods_chip", 5)); },
         "Count", "5"},
        {"AwardRow", [](Node& node) { node.Get<GoodsItemsGroup>()->SetGoods({{"goods_gold", 30}}); },
         "goods_gold/Count", "30"},
        {"DescriptionLines",
         [](Node& node) {
             node.Get<UIDescriptionLines>()->SetText(std::vector<std::string>{"Gallery_Action"});
         },
         "Line_0/Label", "Gallery_Action"},
        {"DoubleEffects",
         [](Node& node) {
             node.Get<DoubleEffects>()->SetTexts(std::vector<std::string>{"A"},
                                                 std::vector<std::string>{"B"});
         },
         "Next/Line_0/Label", "B"},
    };
    for (const Case& widget : cases) {
        SCOPED_TRACE(widget.widget);
        Node& node = App::Get<Assets>()
                         .GetTemplate(widget.widget)
                         .Instantiate(UIManager::Instance().GetWindowParent(), Activity::Inactive);
        // Has to come before SetActive, as the order of these two calls is the very thing under
        // test.
        widget.fill(node);
        node.SetActive(true);
        // Gives widgets that fill their labels over the next frames time to do so.
        Wait(0.2);
        const Ref<Node> label = *widget.label ? node.FindDescendant(widget.label) : Ref<Node>(node);
        ASSERT_TRUE(label);
        const std::string& words = label->Get<Text>()->GetText();
        // Both sides are translated, so it does not matter whether the label holds the text id or
        // the words already looked up.
        EXPECT_EQ(ToLanguage(words), ToLanguage(widget.words));
        node.Destroy();
    }
}

} // namespace

} // namespace quorin
