/*
 * Fills and shows the card at the end of a mini game. Play switches the node on, stores the
 * confirm callback and sets the texts, awards, badge and sound from its arguments. The callback
 * then waits in m_OnMakeSure until the second button runs MMakeSure; the first button opens the
 * leaderboards and leaves it in place.
 */
#include "minigames/framework/MiniGameCommonResultPanel.h"

#include "core/audio/MAudioManager.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "minigames/vip/MiniGameController.h"
#include "ui/root/UIManager.h"
#include "ui/widgets/goods/GoodsItemsGroup.h"
#include "ui/widgets/goods/PreinstallButton.h"

namespace quorin {

REGISTER_COMPONENT(MiniGameCommonResultPanel)

void MiniGameCommonResultPanel::OnEnable() {
    // The handlers are added here and removed in OnDisable, so showing the panel again does not
    // make one press count twice.
    GameBase::OnEnable();
    m_Button1->onClick.Add(this, &MiniGameCommonResultPanel::OpenRank);
    m_Button2->onClick.Add(this, &MiniGameCommonResultPanel::MMakeSure);
}

void MiniGameCommonResultPanel::OnDisable() {
    GameBase::OnDisable();
    m_Button1->onClick.Remove(this, &MiniGameCommonResultPanel::OpenRank);
    m_Button2->onClick.Remove(this, &MiniGameCommonResultPanel::MMakeSure);
}

void MiniGameCommonResultPanel::OpenRank() {
    MiniGameController::Instance().OpenRankView();
}

// The callback is moved out before it runs: a second press finds an empty member and does nothing,
// and the local copy outlives the panel's own fields.
void MiniGameCommonResultPanel::MMakeSure() {
    // The call destroys this panel, and may close the whole game.
    if (Callback<> onMakeSure = std::exchange(m_OnMakeSure, {}))
        onMakeSure();
}

void MiniGameCommonResultPanel::Play(Callback<> onMakeSure, const std::vector<DefaultGoods>& goodsAwards,
                                     const std::string& score, bool isBestScore, bool isWin,
                                     int lotteryCount) {
    GetNode().SetActive(true);
    // The panel counts the spins itself: a "spin +1" notice of the last moment would cover it.
    UIManager::HideMessageCenter();
    m_OnMakeSure = std::move(onMakeSure);
    // Empty goods are dropped first, so a list of nothing but empty awards counts as no awards:
    // the caption goes off and m_NoAwards, where the layout has one, comes on.
    std::vector<DefaultGoods> shown;
    for (const DefaultGoods& award : goodsAwards)
        if (!award.IsEmptyGoods())
            shown.push_back(award);
    m_ItemsGroup->SetGoods(shown);
    m_AwardsCaption->SetActive(!shown.empty());
    if (m_NoAwards)
        m_NoAwards->SetActive(shown.empty());
    m_Button1->SetNormalText("ArcherGame_Result_Button1");
    m_Button2->SetNormalText("ArcherGame_Result_Button2");
    m_ScoreText->SetText(score);
    m_ResultTitle->SetTextId(TextId(isWin ? "MiniGame_Result_Win" : "MiniGame_Result_Over"));
    m_Animator->Play("MiniGames_Result_Enter", 0, 0);
    m_ShowIfBestScore->SetActive(isBestScore);
    MAudioManager::Instance().PlaySound(isWin ? "SoundEffect_MiniGames_Victory"
                                              : "SoundEffect_MiniGames_Failure");
    m_LotteryCount->SetText(Format(ToLanguage("UI_GetDraw_Format1"), lotteryCount));
}

} // namespace quorin
