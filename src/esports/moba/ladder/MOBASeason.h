#pragma once

#include "core/base/GameBase.h"
#include "core/base/Singleton.h"
#include "economy/goods/Goods.h"
#include "ui/popups/StackPopBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorin {

class GoodsItems;
class PreinstallButton;
class Text;

/// One bonus bracket as shown: its entry rank, its goods and whether the rank reached it.
struct MOBASeasonBonusRectModel {
    std::int64_t enterRank = 0;
    std::vector<DefaultGoods> goodsInRank;
    bool canClaim = false;
};

/// The season bonus's brackets, the last season's kept until its claim.
class MOBASeasonModel {
public:
    /// Every bracket from the best entry rank down, reached when its entry rank is not above `arriveRank`.
    static std::vector<MOBASeasonBonusRectModel> GetSeasonBonusState(int arriveRank);
    const std::vector<MOBASeasonBonusRectModel>& GetSeasonBonusStateByLastRank();
    int GetBonusCountLastRank();
    /// Where a rank stands against the brackets, in words: the best one it reaches, or that it reaches none
    /// and why. Of the season under way, or of the one that ended with that rank.
    static std::string StandingText(int rank, bool seasonEnded);

private:
    std::vector<MOBASeasonBonusRectModel> m_BonusStateCache;
    int m_BonsRankCache = -1;
};

/// One bracket's row: its topic, up to four goods and a mask when it was not reached.
class MOBASeasonBonsuRectView : public GameBase {
public:
    void SetView(const std::string& topic, const std::vector<DefaultGoods>& goods, bool canClaim);

private:
    FIELDS(m_Topic, m_Goods1, m_Goods2, m_Goods3, m_Goods4, m_Mask)

    Ref<Text> m_Topic;
    Ref<GoodsItems> m_Goods1;
    Ref<GoodsItems> m_Goods2;
    Ref<GoodsItems> m_Goods3;
    Ref<GoodsItems> m_Goods4;
    Ref<Node> m_Mask;
};

/// The rows of the season bonus and one button; its click is taken once per opening.
class MOBASeasonBonusPopBase : public StackPopBase {
public:
    void SetView(const std::vector<MOBASeasonBonusRectModel>& rows);
    void SetButton(const std::string& buttonText, bool isEnable, Callback<> onClick);
    /// The line over the rows: where the player stands against them.
    void SetStanding(const std::string& text);
    Ref<PreinstallButton> Button() const { return m_Button; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Closed() override;

private:
    FIELDS(m_Button, m_ScrollContent, m_Standing)

    void ClearRows();
    void OnClickButton();

    Ref<PreinstallButton> m_Button;
    Ref<Node> m_ScrollContent;
    Ref<Text> m_Standing;
    Callback<> onClick;
    std::vector<Ref<Node>> m_ShowingRect;
};

/// The season bonus by the present rank: a look at what the season pays.
class StackPop_MOBASeasonBonus : public MOBASeasonBonusPopBase {};

/// The ended season's bonus by its final rank, paid by the button.
class StackPop_MOBASeasonBonusClaim : public MOBASeasonBonusPopBase {};

/// Opens the two bonus popups and ends a pending bonus.
class MOBASeasonController : public Singleton<MOBASeasonController> {
public:
    MOBASeasonModel& model() { return *m_Model; }

    Ref<StackPop_MOBASeasonBonus> OpenLadderSeasonBonusPop();
    /// Null when the ended season has nothing to show; the bonus is then over.
    Ref<StackPop_MOBASeasonBonusClaim> OpenLadderSeasonClaimBonusPop();
    void MOnCompleteClaim();

private:
    friend Singleton;
    MOBASeasonController() = default;

    std::unique_ptr<MOBASeasonModel> m_Model = std::make_unique<MOBASeasonModel>();
};

} // namespace quorin
