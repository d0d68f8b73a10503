/*
 * Notes each request in a list of voices instead of playing it. An id is the voice's place in the
 * list plus one, and voices are never removed, so ids stay unique and the first is 1, not
 * `kNoVoice`.
 */
#include "engine/audio/RecordingAudioOutput.h"

#include <algorithm>

#include "engine/assets/AssetTypes.h"
#include "engine/base/App.h"

namespace quorin {

RecordingAudioOutput& RecordingAudioOutput::Install() {
    const auto output = std::make_shared<RecordingAudioOutput>();
    App::Provide<AudioOutput>(output);
    return App::Provide<RecordingAudioOutput>(output);
}

VoiceId RecordingAudioOutput::Start(const Sound& sound, const VoiceOptions& options) {
    m_Voices.push_back({.sound = sound.name, .options = options});
    return m_Voices.size();
}

void RecordingAudioOutput::SetGain(VoiceId voice, float gain) {
    // `kNoVoice` wraps round to a huge index, so `at` throws for it.
    m_Voices.at(voice - 1).options.gain = gain;
}

void RecordingAudioOutput::Stop(VoiceId voice) {
    m_Voices.at(voice - 1).isStopped = true;
}

// Searches from the newest back. The next `Start` may move the list and leave the pointer
// dangling.
const RecordingAudioOutput::Voice* RecordingAudioOutput::FindLast(std::string_view sound) const {
    const auto found = std::ranges::find(m_Voices.rbegin(), m_Voices.rend(), sound, &Voice::sound);
    return found == m_Voices.rend() ? nullptr : &*found;
}

} // namespace quorin
