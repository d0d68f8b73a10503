#include "engine/host/desktop/SdlAudioOutput.h"
#include "engine/assets/Assets.h"
#include "support/AppTest.h"

#include <cstdlib>

namespace quorin {
namespace {

class SdlAudioOutputTest : public AppTest {
protected:
    static void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, /*replace=*/1); }
    static const Sound& Click() { return *App::Get<Assets>().FindSound("SoundEffect_Click"); }
};

TEST_F(SdlAudioOutputTest, PlaysEverySoundOfTheGame) {
    UseDriver("dummy");
    SdlAudioOutput output;
    for (const std::string& name : App::Get<Assets>().GetNames(AssetKind::Sound)) {
        const VoiceId voice = output.Start(*App::Get<Assets>().FindSound(name), {});
        EXPECT_NE(voice, kNoVoice) << name;
        output.Stop(voice);
    }
}

TEST_F(SdlAudioOutputTest, WhenVoicesRunOutOnlyAMoreImportantSoundGetsOne) {
    UseDriver("dummy");
    SdlAudioOutput output;
    int started = 0;
    while (output.Start(Click(), {.isLooping = true, .priority = 128}) != kNoVoice)
        ASSERT_LT(++started, 1000);
    EXPECT_NE(output.Start(Click(), {.priority = 30}), kNoVoice);
}

TEST_F(SdlAudioOutputTest, NoDeviceMeansSilence) {
    UseDriver("none-such");
    SdlAudioOutput output;
    EXPECT_EQ(output.Start(Click(), {}), kNoVoice);
    output.SetPaused(true);
}

} // namespace
} // namespace quorin
