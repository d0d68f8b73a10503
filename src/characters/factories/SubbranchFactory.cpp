#include "characters/factories/SubbranchFactory.h"

#include "config/hall/InBagItemCfgs.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsBagUtility.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

bool IsShopManagerShard(const DefaultGoods& award) {
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(award.goodsID);
    return item && item->IsShopMgrDebris();
}

} // namespace

void SubbranchFactory::AddAndShowGetItem(const std::vector<DefaultGoods>& list, bool isNormal,
                                         bool isDouble) const {
    ShopManagerShards* shards = App::Find<ShopManagerShards>();
    std::vector<DefaultGoods> ordinary;
    for (const DefaultGoods& award : list) {
        if (shards && IsShopManagerShard(award))
            shards->Grant(award, isNormal, isDouble);
        else if (GoodsBagUtility::GetGoods(award.goodsID).Add(award.Count()))
            ordinary.push_back(award);
    }
    if (!ordinary.empty())
        TellPlayer(AwardHelper::GetAwardsMessage(ordinary));
}

} // namespace quorin
