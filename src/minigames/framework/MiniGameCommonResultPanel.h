#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"

#include <string>
#include <vector>

namespace quorin {

class Animator;
class GoodsItemsGroup;
class PreinstallButton;
class Text;

/// The end of every arcade game: the score, a badge for today's best, the coins won and the prize wheel's
/// spins; one button for the leaderboards and one that takes the prizes.
class MiniGameCommonResultPanel : public GameBase {
public:
    void Play(Callback<> onMakeSure, const std::vector<DefaultGoods>& goodsAwards, const std::string& score,
              bool isBestScore, bool isWin, int lotteryCount);
    void MMakeSure();

private:
    FIELDS(m_ScoreText, m_ItemsGroup, m_AwardsCaption, m_NoAwards, m_Button1, m_Button2, m_Animator,
           m_ShowIfBestScore, m_LotteryCount, m_ResultTitle)

    void OnEnable() override;
    void OnDisable() override;
    void OpenRank();

    Ref<Text> m_ScoreText;
    Ref<GoodsItemsGroup> m_ItemsGroup;
    /// The heading over the awards, which a play that won nothing leaves out.
    Ref<Node> m_AwardsCaption;
    /// Said in the awards' place by a play that won nothing, so that the card has no hole.
    Ref<Node> m_NoAwards;
    Ref<PreinstallButton> m_Button1;
    Ref<PreinstallButton> m_Button2;
    Ref<Animator> m_Animator;
    Ref<Node> m_ShowIfBestScore;
    Ref<Text> m_LotteryCount;
    Ref<Text> m_ResultTitle;
    Callback<> m_OnMakeSure;
};

} // namespace quorin
