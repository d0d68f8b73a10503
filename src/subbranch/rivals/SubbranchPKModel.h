#pragma once

#include "config/subbranch/BranchPKCfgs.h"
#include "subbranch/rivals/SubbranchPKRules.h"
#include "subbranch/rules/Subbranch.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorin {

struct CustomerCfg;

/// The two sides of a duel: the rival's line-up, fixed when the model is made, and the player's managers,
/// each built once so that a choice survives a re-sort. Made new for every duel.
class SubbranchPKViewModel {
public:
    /// Two candidates side by side in the list.
    struct ShopMembers {
        PKFighter m_model1;
        PKFighter m_model2;
    };

    /// Against the line-up of a rival store.
    void RefreshModels(SubbranchCity city, int enemyStoreIndex);
    /// Against the line-up of the city's last store bought, each attribute shifted by a draw from
    /// `randomValue`, with faces from `cusList`. The shard store's own duel is not used.
    void RefreshModels(std::string_view name, const BranchPKCfg& branchPkCfg,
                       const std::vector<std::string>& randomValue,
                       const std::vector<const CustomerCfg*>& cusList);

    /// The managers that the player owns, in the order of his records.
    std::vector<PKFighter> GetUnLockList();
    /// Sorted by business for 1, negotiation for 2, management otherwise, highest first; in rows of two.
    std::vector<ShopMembers> GetUnLockShopMember(int sort);

    /// The round types, each a `PKEventType` number; 0 for a cell that is none.
    std::vector<int> RoundTypes() const;
    int Rounds() const { return static_cast<int>(branchPkCfg.RoundsType.size()); }

    BranchPKCfg branchPkCfg;
    SubbranchCity city = SubbranchCity::ChengDu;
    std::vector<PKFighter> enemyShopMemberList;
    std::string userQuorinName;
    std::string userSubbranchName;
    std::string enemyQuorinName;
    std::string IconName;
    /// The rival's banner: the store's own front, or the talent fair's building.
    std::string enemyIconName;
    bool isDebris = false;

private:
    void SetUserSide();
    std::map<std::string, PKFighter> oldDic;
};

/// The character template's bundle: its name without "_", in lower case.
std::string PrefabBundleName(std::string_view prefabName);

} // namespace quorin
