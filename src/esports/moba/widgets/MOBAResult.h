#pragma once

#include "core/base/GameBase.h"
#include "economy/goods/Goods.h"
#include "engine/base/AssetName.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class Animator;
class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;
class UIButton;

/// The end of a match, won or lost: the verdict, the awards and two buttons, which answer only once the
/// verdict has come in.
class MOBANormalResult : public GameBase {
public:
    static constexpr float kWinEnterSeconds = 5;
    static constexpr float kLoseEnterSeconds = 3.5f;
    /// How much taller the tip of a defeat grows where no goods share its room.
    static constexpr float kTipsGrowthWithoutGoods = 1.8f;

    void PlayAnimWinner();
    void PlayAnimDefeat();
    void SetFailTips(const std::string& lanID);
    /// A tip already put into words, such as what lost the match.
    void SetFailTipsText(const std::string& text);
    /// A line under a win's title, such as a ladder match's new rank; empty hides it until the next `Hide`.
    void SetWinLine(const std::string& text);
    void SetAdsButton(bool isWin, const std::string& adsButtonTextID, Callback<> onClick);
    void SetNormalButton(bool isWin, const std::string& buttonTextID, Callback<> onClick);
    void SetGoods(bool isWin, const std::vector<DefaultGoods>& goods);
    void MToggleVisible(bool visible);
    void Hide();
    bool IsReadyToClick() const { return m_ReadyToClick; }

private:
    FIELDS(m_ResultAnim, m_DefaultBackgroundButton, m_WinAdsButton, m_WinNormaltButton,
           m_WinNormaltButtonText, m_WinGoods, m_FailAdsButton, m_FailNormaltButton, m_FailNormaltButtonText,
           m_FailGoods, m_GoodsVisible, m_TipsText, m_WinGroup, m_FailGroup, m_WinLine)

    void OnDisable() override { RemoveListeners(); }
    Routine Enter(bool isWin);
    void RemoveListeners();
    void PlayState(std::string_view state);

    Ref<Animator> m_ResultAnim;
    Ref<UIButton> m_DefaultBackgroundButton;
    Ref<PreinstallButton> m_WinAdsButton;
    Ref<UIButton> m_WinNormaltButton;
    Ref<Text> m_WinNormaltButtonText;
    Ref<GoodsItemsGroup> m_WinGoods;
    Ref<PreinstallButton> m_FailAdsButton;
    Ref<UIButton> m_FailNormaltButton;
    Ref<Text> m_FailNormaltButtonText;
    Ref<GoodsItemsGroup> m_FailGoods;
    std::vector<Ref<Node>> m_GoodsVisible;
    Ref<Text> m_TipsText;
    OptionalRef<Text> m_WinLine;
    Ref<Node> m_WinGroup;
    Ref<Node> m_FailGroup;
    bool m_ReadyToClick = false;
    /// The won goods hold something to double.
    bool m_WinPays = false;
    /// Where the template puts the claim beside the advert.
    std::optional<Vec2> m_PairedClaimAt;
    /// Where the template puts the tip of a defeat above its goods.
    std::optional<Vec2> m_TipsOverGoodsAt;
    std::optional<Vec2> m_TipsSize;
    RoutineHandle m_Enter;
};

/// The cup of a won tournament, with its awards; a press once the awards show ends it.
class MOBATrophyResult : public GameBase {
public:
    void SetAnim(const SpriteName& trophyIcon, const std::vector<DefaultGoods>& goods);
    /// `onAwardsShown` as the awards come up, `onComplete` at the press that ends it.
    void PlayAnim(Callback<> onAwardsShown, Callback<bool> onComplete);
    void FinishPlay();
    void OnPress(bool isDown);
    void OnDrag(Vec2 delta);
    /// The trophy clip's event, once the awards are on the screen.
    void ShowAwards();
    bool IsShowingAwards() const;

private:
    FIELDS(m_TrophyAnimator, m_TrophyIcon, m_Goods)

    void OnEnable() override;
    void OnDisable() override;

    Ref<Animator> m_TrophyAnimator;
    Ref<Image> m_TrophyIcon;
    Ref<GoodsItemsGroup> m_Goods;
    bool m_IsAnimStart = false;
    Callback<bool> _onComplete;
    Callback<> m_OnAwardsShown;
};

/// The two result screens of the match window.
class MOBAResult : public GameBase {
public:
    Ref<MOBANormalResult> NormalAnim() const { return m_NormalAnim; }
    Ref<MOBATrophyResult> TrophyAnim() const { return m_TrophyAnim; }

private:
    FIELDS(m_NormalAnim, m_TrophyAnim)

    Ref<MOBANormalResult> m_NormalAnim;
    Ref<MOBATrophyResult> m_TrophyAnim;
};

} // namespace quorin
