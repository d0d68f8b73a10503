#pragma once

#include "economy/goods/Goods.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class FindStudentGame;
class GoodsItemsGroup;
class PreinstallButton;

/// The class teacher's game: the award first, then the faces and clues against the clock.
class Pop_FindStudent : public PopBase {
public:
    /// `onCompleteAll` hears once: true after the award was claimed, false after a loss or when the popup
    /// was closed without a win.
    void SetData(const std::string& rightID, const std::string& err2, const std::string& err3,
                 std::vector<DefaultGoods> goodsAwards, Callback<bool> onCompleteAll);
    FindStudentGame& GetGame() const { return *m_Game; }

private:
    FIELDS(m_GoodsAwards, m_Button, m_AnswerChoosePannel, m_Game)

    void Opened() override;
    void Closed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickStart();
    void OnGameResult(bool isSuc);

    Ref<GoodsItemsGroup> m_GoodsAwards;
    Ref<PreinstallButton> m_Button;
    Ref<Node> m_AnswerChoosePannel;
    Ref<FindStudentGame> m_Game;
    std::vector<DefaultGoods> m_Goods;
    Callback<bool> onCompleteAll;
    bool m_IsGameSuc = false;
};

/// The award of a found pupil, doubled for an advert.
class Pop_FindStudentClaimAward : public PopBase {
public:
    void SetAwards(std::vector<DefaultGoods> goods);

private:
    FIELDS(m_GoodsGroup, m_Button, m_ButtonAds)

    void Opened() override { m_AdsFlag = false; }
    void Closed() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClickAds();
    void OnWatched();

    Ref<GoodsItemsGroup> m_GoodsGroup;
    Ref<PreinstallButton> m_Button;
    Ref<PreinstallButton> m_ButtonAds;
    bool m_AdsFlag = false;
    std::optional<std::vector<DefaultGoods>> m_Goods;
};

/// The pupil got away.
class Pop_FindStudentFail : public PopBase {};

} // namespace quorin
