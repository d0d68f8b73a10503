#pragma once

#include "engine/scene/Component.h"

namespace quorin {

inline constexpr char kStoryBundle[] = "startplot";

/// One act of the opening story. Its node is active only while it plays.
class StoryAct : public Component {
public:
    /// Each does nothing when the act is in that state already.
    void Play();
    void Finish();

    Callback<> onComplete;

protected:
    /// The animator's flag that shows the player where to touch.
    static constexpr std::string_view c_ClickHint = "ClickHint";

    /// The act finishes when this ends.
    virtual Routine Perform() = 0;

private:
    Routine PerformAndFinish();

    bool IsPlaying = false;
};

} // namespace quorin
