/*
 * Plays sounds into an output that records voices, then reads back the gain and the stopped state
 * of the latest voice of a given name. The tests follow the saved sound switch, the muting around
 * ads, the fades between music and ambience, loops, reused sources and players attached to nodes.
 * RunSeconds() moves the time on which fades and sound ends depend.
 */
#include "core/audio/MAudioManager.h"
#include "core/audio/MAudioPlayer.h"
#include "core/base/PlayerFlags.h"
#include "engine/assets/Assets.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/scene/Template.h"
#include "support/AppTest.h"
#include "support/Bundles.h"

namespace quorin {
namespace {

constexpr const char* kMusic = "BGM_InGame";
constexpr const char* kStreet = "AmbientSound_Outside";
constexpr const char* kEffect = "SoundEffect_LevelUp";

class MAudioManagerTest : public AppTest {
protected:
    // Holds one value whatever key is asked for, so the tests need not know the key. Empty means
    // sound on, "closed" means off.
    struct SoundFlag : PlayerFlags {
        std::string Get(const std::string&, const std::string&) override { return stored; }
        void Set(const std::string&, const std::string& value) override { stored = value; }
        std::string stored;
    };

    // Init() is left to the tests, because one of them has to store the switch before it.
    MAudioManagerTest() {
        LoadAllBundles();
        App::Provide<PlayerFlags>(m_Flag);
    }

    // The voice is dereferenced unchecked, so the sound must have been played before.
    float GainOf(const char* sound) const { return m_Output.FindLast(sound)->options.gain; }
    bool IsStopped(const char* sound) const { return m_Output.FindLast(sound)->isStopped; }

    std::shared_ptr<SoundFlag> m_Flag = std::make_shared<SoundFlag>();
    RecordingAudioOutput& m_Output = RecordingAudioOutput::Install();
    MAudioManager& m_Audio = MAudioManager::Instance();
};

TEST_F(MAudioManagerTest, TheSavedSwitchMutesWithoutRestartingTheMusic) {
    m_Flag->stored = "closed";
    m_Audio.Init();
    m_Audio.PlayBGM(kMusic);
    m_Audio.PlaySound(kEffect);
    EXPECT_EQ(GainOf(kMusic), 0);
    EXPECT_EQ(GainOf(kEffect), 0);

    m_Audio.SetSoundIsOpen(true);
    // Switching on raises the music that is already running but leaves the earlier effect silent.
    // Two voices in total prove that the music was not started anew.
    EXPECT_EQ(m_Flag->stored, "");
    EXPECT_GT(GainOf(kMusic), 0);
    EXPECT_EQ(GainOf(kEffect), 0);
    EXPECT_EQ(m_Output.Voices().size(), 2u);
}

TEST_F(MAudioManagerTest, AnAdSilencesTheMusicAndRestoresItOnlyWhenSoundIsOn) {
    m_Audio.Init();
    m_Audio.PlayBGM(kMusic);
    m_Audio.SoundChange(false);
    EXPECT_EQ(GainOf(kMusic), 0);
    m_Audio.SoundChange(true);
    EXPECT_GT(GainOf(kMusic), 0);

    m_Audio.SetSoundIsOpen(false);
    // The end of an ad must not override the player's own switch: the music stays silent and the
    // flag stays "closed".
    m_Audio.SoundChange(true);
    EXPECT_EQ(GainOf(kMusic), 0);
    EXPECT_EQ(m_Flag->stored, "closed");
}

TEST_F(MAudioManagerTest, AmbienceFadesInOverTheMusicAndGivesItBack) {
    m_Audio.Init();
    m_Audio.PlayBGM(kMusic);
    const float usual = GainOf(kMusic);
    m_Audio.PlayAmbient(kStreet);
    // Samples the fade midway and again after its end; the music has to sink at both points.
    RunSeconds(0.25);
    const float halfway = GainOf(kMusic);
    RunSeconds(0.5);
    EXPECT_LT(halfway, usual);
    EXPECT_LT(GainOf(kMusic), halfway);
    EXPECT_GT(GainOf(kStreet), 0);

    m_Audio.StopAmbient(true);
    RunSeconds(0.6);
    EXPECT_TRUE(IsStopped(kStreet));
    // Exact equality: the music returns to its old gain, not merely close to it.
    EXPECT_EQ(GainOf(kMusic), usual);
}

TEST_F(MAudioManagerTest, ALoopPlaysOncePerNameUntilStopped) {
    m_Audio.Init();
    m_Audio.PlaySoundLoop(kEffect);
    // The second call with the same name is ignored, hence one voice.
    m_Audio.PlaySoundLoop(kEffect);
    RunSeconds(20);
    EXPECT_EQ(m_Output.Voices().size(), 1u);
    EXPECT_FALSE(IsStopped(kEffect));
    m_Audio.StopSoundLoop(kEffect);
    EXPECT_TRUE(IsStopped(kEffect));
}

TEST_F(MAudioManagerTest, AReusedSourceIsNotCutOffByItsFormerUser) {
    m_Audio.Init();
    const float length = App::Get<Assets>().FindSound(kEffect)->seconds;
    const PlayingSound first = m_Audio.PlaySound1(kEffect);
    RunSeconds(length / 2);
    m_Audio.StopSound(first);
    EXPECT_EQ(m_Audio.PlaySound1(kEffect).source, first.source);

    // The old handle must not stop the new sound on the same source. With length L, the first
    // sound began at 0 and the second at L/2. The next check is at 1.25 L, past the first one's
    // natural end at L but before the second's at 1.5 L; the last is at 2.25 L.
    m_Audio.StopSound(first);
    RunSeconds(length * 0.75);
    EXPECT_FALSE(IsStopped(kEffect));
    RunSeconds(length);
    EXPECT_TRUE(IsStopped(kEffect));
}

TEST_F(MAudioManagerTest, AnEffectPlaysEachTimeItsNodeIsShownAndOnCallOnlyIfAskedTo) {
    m_Audio.Init();
    const auto plays = [this] {
        return std::ranges::count(m_Output.Voices(), kEffect, &RecordingAudioOutput::Voice::sound);
    };
    Node& panel = App::Get<Assets>().GetTemplate("Test_ChimingPanel").Instantiate();
    panel.SetActive(false);
    panel.SetActive(true);
    panel.Get<MAudioPlayer>()->PlaySound();
    // Instantiating and showing again make two; the direct call adds none on this panel.
    EXPECT_EQ(plays(), 2);

    Node& button = App::Get<Assets>().GetTemplate("Test_ChimingButton").Instantiate();
    button.Get<MAudioPlayer>()->PlaySound();
    // The button adds two: one on appearing, one for the call.
    EXPECT_EQ(plays(), 4);
}

} // namespace
} // namespace quorin
