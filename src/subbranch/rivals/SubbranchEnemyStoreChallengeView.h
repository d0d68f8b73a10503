#pragma once

#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "economy/goods/Goods.h"
#include "engine/base/Callback.h"
#include "subbranch/rivals/SubbranchPKRules.h"
#include "subbranch/rules/Subbranch.h"
#include "ui/popups/PopBase.h"

#include <optional>
#include <string>
#include <vector>

namespace quorin {

class GoodsItemsGroup;
class Image;
class PreinstallButton;
class Text;

/// What the challenge of a rival store shows: its name, its line-up, the prize and the stamina price.
struct SubbranchEnemyStoreChallengeViewModel {
    SubbranchCity city = SubbranchCity::ChengDu;
    int enemyStoreIndex = 0;
    std::string topicName;
    /// Always empty: the popup keeps its own picture.
    std::string illustrationResName;
    /// Shown as configured; a prize without a count shows 0 and is not granted.
    std::vector<DefaultGoods> awards;
    int hpPrice = 0;
    BranchPKCfg branchPkCfg;
    SubbranchCfg_EnemyCfgs enemyCfg;

    /// Nothing for a store or duel that the tables lack.
    static std::optional<SubbranchEnemyStoreChallengeViewModel> Get(SubbranchCity city, int index);
};

/// The challenge of a rival store: its line-up of rival managers, what a win pays, and the button that pays
/// the stamina and starts the duel.
class SubbranchEnemyStoreChallengeView : public PopBase {
public:
    void OnClick(Callback<> onClick);
    void RefreshView(const SubbranchEnemyStoreChallengeViewModel& model);
    const Ref<PreinstallButton>& GetButton() const { return m_Button; }

private:
    FIELDS(m_NameText, m_Illustraction, m_GoodsAwards, m_Button, shopmgrGp)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;

    Ref<Text> m_NameText;
    Ref<Image> m_Illustraction;
    Ref<GoodsItemsGroup> m_GoodsAwards;
    Ref<PreinstallButton> m_Button;
    /// A rival's frame by his rank, with his "Face" and "Level" inside.
    std::vector<Ref<Image>> shopmgrGp;
    int hpPrice = 0;
};

/// Opens the challenge of a store and runs its duel: the checks and the price before it, the win or the
/// retry after it. It keeps the store it was opened for after its popup has closed. One per game.
class SubbranchEnemyStoreChallengeViewController {
public:
    static SubbranchEnemyStoreChallengeViewController& Instance();

    void Open(SubbranchEnemyStoreChallengeViewModel model);
    /// The open popup, or nothing.
    Ref<SubbranchEnemyStoreChallengeView> View() const;
    const std::optional<SubbranchEnemyStoreChallengeViewModel>& Model() const { return m_Model; }

    /// The challenge button: too few managers send the player to hire, too little stamina to refill;
    /// otherwise the stamina is paid and the duel starts.
    void MOnClick();
    /// Starts the duel against the kept store; `onComplete` runs when it is won and claimed.
    void MReadyGame(Callback<> onComplete);
    /// The won duel: the store waits to be bought and pays its prize.
    void MBeatEnemy();
    void Close();

private:
    std::optional<SubbranchEnemyStoreChallengeViewModel> m_Model;
};

} // namespace quorin
