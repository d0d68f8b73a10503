#include "core/language/LanguageCodes.h"
#include "engine/base/NamedEnum.h"
#include "engine/text/Text.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace quorin {
namespace {

/// The size at which a label reads: its own, or as far as it shrinks to fit its rectangle.
float ShownSize(Text& label) {
    const float full = label.GetFontSize();
    float fits = 0;
    for (float size = full; size >= 8; size -= 0.5f) {
        label.SetMinFontSize(size);
        if (!label.Overflows()) {
            fits = size;
            break;
        }
    }
    return fits;
}

/// Whether a screen belongs to a wing: the team base and its matches, the VIP room and its games, the dig
/// and the chain.
bool IsAWingsScreen(std::string_view name) {
    return std::ranges::any_of(
        std::array<std::string_view, 8>{"ESports", "MOBA", "Subbranch", "Vip", "Sponsor", "HardwareGame",
                                        "HardwareAdd", "Window_"},
        [name](std::string_view part) { return name.find(part) != std::string_view::npos; });
}

class RibbonTitlesTest : public GameTest, public testing::WithParamInterface<LanguageCode> {
protected:
    RibbonTitlesTest() { Options().game.settings.Set("language", GetParam().code); }
};

// "Choose a tournament (2/7)" and the chain's "Etageneinnahmen in Chengdu" shrank to 17-21 px on ribbons
// that read at 34 beside them. A wing's ribbon title reads at two thirds of its size at least.
TEST_P(RibbonTitlesTest, AWingsRibbonTitleReadsNearItsNeighboursSizeInEveryLanguage) {
    constexpr float kLeastShare = 0.64f;
    int ribbons = 0;
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if (!IsAWingsScreen(name))
            continue;
        SCOPED_TRACE(name);
        try {
            ScreenSample::Open(*this, name);
            const Node& screen = Until(name);
            if (const Ref<Node> title = screen.FindDescendant("Ribbon/Title"); title && title->Get<Text>()) {
                Text& label = *title->Get<Text>();
                const float size = label.GetFontSize();
                EXPECT_GE(ShownSize(label), kLeastShare * size) << label.GetShownText() << " at " << size;
                ++ribbons;
            }
            ScreenSample::Close(screen);
            Wait(0.2);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        Away(0);
    }
    EXPECT_GT(ribbons, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, RibbonTitlesTest, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return EnumName(language.param.language); });

} // namespace
} // namespace quorin
