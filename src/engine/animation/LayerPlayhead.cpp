/*
 * Moves a layer's progress through its clip, from 0 to 1, and hands out each cue that the progress
 * has passed.
 */
#include "engine/animation/LayerPlayhead.h"

#include <cmath>

namespace quorin {
namespace {

/// Sums of frame times fall a hair short of round figures, which would cost a clip one more frame.
constexpr float kProgressSlack = 1e-5f;

} // namespace

LayerPlayhead::LayerPlayhead(const GraphState& state, const Clip* clip, float progress)
    : m_State(&state),
      m_Clip(clip),
      m_Progress(clip && clip->loops ? progress - std::floor(progress) : std::clamp(progress, 0.f, 1.f)) {
    // Cues before the starting progress are skipped, but one exactly on it is still due. Entering
    // at 1.25 starts a looping clip at 0.25 and any other at 1.
    while (clip && m_NextCue < clip->cues.size() && clip->cues[m_NextCue].progress < m_Progress)
        ++m_NextCue;
}

float LayerPlayhead::GetSeconds() const {
    return m_Clip && m_State->speed > 0 ? m_Clip->seconds / m_State->speed : 0;
}

void LayerPlayhead::Advance(float seconds) {
    const bool takesTime = m_Clip && m_Clip->seconds > 0;
    // With no clip, or one of no length, the state ends at its first advance.
    m_Progress = takesTime ? m_Progress + std::max(0.f, seconds * m_State->speed) / m_Clip->seconds : 1;
    if (m_Progress < 1 - kProgressSlack)
        return;
    m_HasEnded = true;
    m_HasWrapped = m_Clip && m_Clip->loops;
    // A sum such as 0.999995 counts as a full pass; raising it to 1 first makes the loop restart
    // at 0.
    m_Progress = m_HasWrapped ? std::fmod(std::max(m_Progress, 1.f), 1.f) : 1;
}

const ClipCue* LayerPlayhead::TakeDueCue() {
    if (!m_Clip)
        return nullptr;
    const std::vector<ClipCue>& cues = m_Clip->cues;
    // Going from 0.9 to 1.1 leaves progress at 0.1: a cue at 0.95 is handed out first, and then
    // the list starts over.
    if (m_HasWrapped && m_NextCue == cues.size()) {
        m_HasWrapped = false;
        m_NextCue = 0;
    }
    const bool isDue = m_NextCue < cues.size() && (m_HasWrapped || cues[m_NextCue].progress <= m_Progress);
    return isDue ? &cues[m_NextCue++] : nullptr;
}

} // namespace quorin
