#include "engine/text/Text.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "support/GameTest.h"

#include <cstdlib>

namespace quorin {
namespace {

struct DeviceShape {
    const char* name;
    const char* language;
    Vec2 size;
};

constexpr DeviceShape kDeviceShapes[] = {
    {"Chinese", "zh", {640, 1138}},     {"English", "en", {640, 1138}},    {"ChineseTall", "zh", {640, 1422}},
    {"EnglishTall", "en", {640, 1422}}, {"ChinesePad", "zh", {854, 1138}}, {"EnglishPad", "en", {854, 1138}},
};

/// Set QUORIN_SCREEN to a part of a name to try only those screens.
class EveryScreenTest : public GameTest, public testing::WithParamInterface<DeviceShape> {
protected:
    EveryScreenTest() {
        Options().game.settings.Set("language", GetParam().language);
        Options().game.screenSize = GetParam().size;
    }

    static void ExpectTextsFit(const Node& screen) {
        for (const Ref<Text>& label : screen.GetAllInChildren<Text>()) {
            const Node& node = label->GetNode();
            EXPECT_FALSE(label->Overflows()) << node.GetPath() << " overflows: " << label->GetShownText();
        }
    }
};

TEST_P(EveryScreenTest, OpensWithTextsThatFitAndCloses) {
    const char* only = std::getenv("QUORIN_SCREEN");
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if (only && name.find(only) == std::string::npos)
            continue;
        SCOPED_TRACE(name);
        try {
            ScreenSample::Open(*this, name);
            const Node& screen = Until(name);
            ExpectTextsFit(screen);
            ScreenSample::Close(screen);
            Wait(0.2);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        Away(0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenTest, testing::ValuesIn(kDeviceShapes),
                         [](const auto& shape) { return shape.param.name; });

} // namespace
} // namespace quorin
