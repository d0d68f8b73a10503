#pragma once

#include "engine/base/Callback.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace quorin {

class Image;
class Text;

/// A short commercial for something that the cafe sells. It covers the screen, takes every tap and holds
/// game time still, as a phone does while an ad network's video plays.
class HouseAdvert final : public Component {
public:
    struct Showing {
        /// Chooses the commercial; the numbers go round.
        int number = 0;
        float seconds = 0;
        bool promisesReward = false;
        /// Hears whether it was watched to its end.
        Callback<bool> onClosed;
    };

    static void Play(Showing showing);

private:
    FIELDS(m_Spots, m_Countdown, m_Progress, m_Promise, m_Earned, m_Skip)

    void OnUpdate() override;
    void OnDestroy() override;
    void Begin(Showing showing);
    void ShowProgress();
    void Close();
    bool IsWatched() const { return m_Elapsed >= m_Showing.seconds; }

    /// One child for each commercial.
    Ref<Node> m_Spots;
    Ref<Text> m_Countdown;
    Ref<Image> m_Progress;
    Ref<Node> m_Promise;
    Ref<Node> m_Earned;
    Ref<Node> m_Skip;

    Showing m_Showing;
    float m_Elapsed = 0;
    float m_GameTimeScale = 1;
};

} // namespace quorin
