/*
 * Plays the intro over a mini game and calls back when it is done. The overload with a game ID
 * looks up the row's title picture and text IDs and hands them to the other one, which fills the
 * panel and starts the CompleteLater routine.
 */
#include "minigames/framework/MiniGameCommonStartIntro.h"

#include "config/vip/VipGameCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "save/GameDataManager.h"

namespace quorin {

REGISTER_COMPONENT(MiniGameCommonStartIntro)

void MiniGameCommonStartIntro::PlayStartAnim(Callback<> onComplete, const std::string& gameID) {
    const VipGameCfg* game = GameDataManager::VipGameCfgs().FindConfig(gameID);
    if (!game) {
        // Without its row the game still starts, only without its words.
        LLog::e("mini游戏", "no row for " + gameID);
        return PlayStartAnim(std::move(onComplete), {}, {});
    }
    PlayStartAnim(std::move(onComplete), game->GameStartTitleWordsPic, game->GameStartIntroID, game->Name);
}

void MiniGameCommonStartIntro::PlayStartAnim(Callback<> onComplete, const std::string& titleWordPic,
                                             const std::string& introTextID, const std::string& nameTextID) {
    // An empty picture name keeps the sprite that is already set, while empty text IDs blank their
    // texts.
    if (!titleWordPic.empty())
        m_TitleImage->SetSprite(SpriteName(titleWordPic));
    m_IntroText->SetText(introTextID.empty() ? std::string() : ToLanguage(introTextID));
    m_TitleText->SetText(nameTextID.empty() ? std::string() : ToLanguage(nameTextID));
    m_StartAnimator->GetNode().SetActive(true);
    m_StartAnimator->Play("MiniGames_Intro_Animation", 0, 0);
    StartRoutine(CompleteLater(std::move(onComplete)));
}

// Ends with the panel, so a game closed during its intro never starts.
Routine MiniGameCommonStartIntro::CompleteLater(Callback<> onComplete) {
    // The callback is a by-value parameter, so it lives in the coroutine through the wait. The
    // intro is hidden before the callback starts the game.
    co_await WaitSeconds(kIntroSeconds);
    m_StartAnimator->GetNode().SetActive(false);
    onComplete();
}

} // namespace quorin
