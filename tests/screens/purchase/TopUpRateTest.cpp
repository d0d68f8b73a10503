#include "screens/purchase/Prices.h"
#include "ui/widgets/WidgetTest.h"
#include "ui/widgets/goods/PreinstallButton.h"

#include <optional>

namespace quorin {

namespace {

using TopUpRateTest = WidgetTest;

// A table's share is a whole percentage, but the threshold is taken from it in single precision and cut
// down: 80 % of 120 coins is 95, not 96.
TEST_F(TopUpRateTest, ATablesShareIsTakenInSinglePrecisionAndCutDown) {
    auto& button = Make<PreinstallButton>("PriceButton", Activity::Inactive);
    const struct {
        int percent;
        std::int64_t price, held;
        bool canFix;
    } cases[] = {{80, 120, 95, true},  {80, 120, 94, false},  {50, 120, 100, true},  {50, 120, 60, true},
                 {50, 120, 59, false}, {50, 120, 120, false}, {70, 1000, 700, true}, {70, 1000, 699, false}};
    for (const auto& [percent, price, held, canFix] : cases) {
        std::optional<bool> verdict;
        button.MSetPriceWithFixCoin(price, held, "", "icon_coin", ToTopUpRate(percent),
                                    {&button, [&verdict](bool answer) { verdict = answer; }}, "{0}");
        EXPECT_EQ(verdict, canFix) << percent << " % of " << price << " with " << held;
    }
}

} // namespace

} // namespace quorin
