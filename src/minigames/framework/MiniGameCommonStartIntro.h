#pragma once

#include "core/base/GameBase.h"
#include "engine/scene/Routine.h"

#include <string>

namespace quorin {

class Animator;
class Image;
class Text;

/// The intro over an arcade game: its title, its one line of how to play, and four seconds to read them.
class MiniGameCommonStartIntro : public GameBase {
public:
    static constexpr float kIntroSeconds = 4;

    void PlayStartAnim(Callback<> onComplete, const std::string& gameID);
    void PlayStartAnim(Callback<> onComplete, const std::string& titleWordPic, const std::string& introTextID,
                       const std::string& nameTextID = {});

private:
    FIELDS(m_StartAnimator, m_IntroText, m_TitleImage, m_TitleText)

    Routine CompleteLater(Callback<> onComplete);

    Ref<Animator> m_StartAnimator;
    Ref<Text> m_IntroText;
    Ref<Image> m_TitleImage;
    Ref<Text> m_TitleText;
};

} // namespace quorin
