#pragma once

#include "core/base/GameBase.h"

namespace quorin {

class Animator;
class Text;

/// The calendar that greets the player once a day, and sheds yesterday's leaf.
class WelcomeAnim : public GameBase {
public:
    void PlayWelcome(int loginOrder, const Callback<>& onComplete);

private:
    FIELDS(Yestoday_, Today_, Anim_, Duration_)

    Ref<Text> Yestoday_;
    Ref<Text> Today_;
    Ref<Animator> Anim_;
    float Duration_ = 4;
};

class OtherFactory {
public:
    /// Loads the welcome, plays it under `parent` for day `order` and destroys it. The callback runs then, or
    /// as soon as it turns out that there is nothing to play.
    static void CreateWelCome(const Ref<Node>& parent, int order, const Callback<>& onShowComplete);
};

} // namespace quorin
