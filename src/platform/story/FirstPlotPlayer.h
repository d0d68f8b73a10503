#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Button;
class ComicPlayer;
class ComicScratchCardPlayer;

/// The story that a new player sees before the title: a comic, which he may skip, and a scratch card.
class FirstPlotPlayer : public GameBase {
public:
    static constexpr char WATCH_KEY[] = "watchCommic";

    /// Plays the story in front of the other children of `parent`. If it was watched, `endCall` runs at once.
    static void Show(Node& parent, Callback<> endCall);
    static bool HasWatch();
    static void MarkWatched();

private:
    FIELDS(m_ComicPlayer, m_ScratchPlayer, m_PassButton)

    void Play(Callback<> endCall);
    void OnClickPassButton();
    void ComicToScratch();
    void OnCardScratched();

    Ref<ComicPlayer> m_ComicPlayer;
    Ref<ComicScratchCardPlayer> m_ScratchPlayer;
    Ref<Button> m_PassButton;
    Callback<> onClose;
};

} // namespace quorin
