#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Graph.h"

namespace quorin {

/// Where one layer stands in its current state: time, and the cues that time has passed.
class LayerPlayhead {
public:
    /// `clip` is the state's own or its replacement, and may be null.
    LayerPlayhead(const GraphState& state, const Clip* clip, float progress);

    const GraphState& GetState() const { return *m_State; }
    const Clip* GetClip() const { return m_Clip; }
    float GetSeconds() const;
    float GetProgress() const { return m_Progress; }
    bool HasEnded() const { return m_HasEnded; }
    /// A clip that does not loop has played out.
    bool IsAtRest() const { return m_HasEnded && m_Clip && !m_Clip->loops; }

    void Advance(float seconds);
    /// The next cue that is due; each is handed out once per pass.
    const ClipCue* TakeDueCue();

private:
    const GraphState* m_State;
    const Clip* m_Clip;
    float m_Progress;
    size_t m_NextCue = 0;
    bool m_HasEnded = false;
    /// A loop has started over, and the last cues of the pass before may still be due.
    bool m_HasWrapped = false;
};

} // namespace quorin
