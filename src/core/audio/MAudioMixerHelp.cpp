/*
 * Reads two sets of mixer levels once and then fades the shared AudioMixer between them. Init has
 * to run before the first fade, or both mixes are still default levels.
 */
#include "core/audio/MAudioMixerHelp.h"

#include "core/io/JsonUtil.h"
#include "engine/assets/Assets.h"
#include "engine/base/App.h"

namespace quorin {
namespace {

constexpr const char* kMixerResource = "Sound/MainAudioMixer";
constexpr float kMixFadeSeconds = 0.5f;

struct MixerSnapshots {
    FIELDS(Normal, Ambient)

    MixerLevels Normal;
    MixerLevels Ambient;
};

} // namespace

void MAudioMixerHelp::Init() {
    if (const auto text = App::Get<Assets>().ReadResource(kMixerResource)) {
        // A missing resource leaves the default levels in place, and text that cannot be parsed
        // sets them again, so Init goes on in either case.
        const auto snapshots =
            JsonUtil::FromJson<MixerSnapshots>(*text, kMixerResource).value_or(MixerSnapshots());
        m_SnapShotNormal = snapshots.Normal;
        m_SnapShotAmbient = snapshots.Ambient;
    }
    // A fade of 0 seconds, where later changes take half a second.
    App::Get<AudioMixer>().FadeTo(m_SnapShotNormal, 0);
}

void MAudioMixerHelp::TurnIntoAmbient() const {
    App::Get<AudioMixer>().FadeTo(m_SnapShotAmbient, kMixFadeSeconds);
}

void MAudioMixerHelp::TurnIntoNormal() const {
    App::Get<AudioMixer>().FadeTo(m_SnapShotNormal, kMixFadeSeconds);
}

} // namespace quorin
