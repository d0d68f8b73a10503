/*
 * Grants a list of awards and keeps what there is to show for later. Grant sorts each award into
 * one of two routes, the shards of a shop manager or ordinary goods, and Show only presents the
 * outcome.
 */
#include "characters/factories/SubbranchFactory.h"

#include "config/hall/InBagItemCfgs.h"
#include "economy/CenterMessages.h"
#include "economy/goods/GoodsIDs.h"
#include "economy/operations/GetGoodsAwardsOperation.h"
#include "economy/rules/AwardHelper.h"
#include "engine/base/App.h"
#include "save/GameDataManager.h"

namespace quorin {

namespace {

// An id that the bag table does not know counts as ordinary goods.
bool IsShopManagerShard(const DefaultGoods& award) {
    const InBagItemCfg* item = GameDataManager::InBagItemCfgs().FindConfig(award.goodsID);
    return item && item->IsShopMgrDebris();
}

} // namespace

// Changes nothing in the object, so a second call presents everything again. With no ordinary
// goods there is no message at all.
void GrantedAwards::Show(const std::function<void(const std::string&)>& tell) const {
    for (const std::function<void()>& present : m_Presentations)
        present();
    if (m_Ordinary.empty())
        return;
    const std::string message = AwardHelper::GetAwardsMessage(m_Ordinary);
    if (tell)
        tell(message);
    else
        TellPlayer(message);
}

void SubbranchFactory::AddAndShowGetItem(const std::vector<DefaultGoods>& list, bool isNormal,
                                         bool isDouble) const {
    Grant(list, isNormal, isDouble).Show();
}

GrantedAwards SubbranchFactory::Grant(const std::vector<DefaultGoods>& list, bool isNormal,
                                      bool isDouble) const {
    ShopManagerShards* shards = App::Find<ShopManagerShards>();
    GrantedAwards granted;
    for (const DefaultGoods& award : list) {
        // Without a registered ShopManagerShards, shards take the ordinary route into the bag. The
        // flags isNormal and isDouble reach the shards only; ordinary goods ignore them.
        if (shards && IsShopManagerShard(award)) {
            // An empty function means nothing to present. It must not be stored, because Show
            // calls each entry and calling an empty std::function throws.
            if (std::function<void()> present = shards->Grant(award, isNormal, isDouble))
                granted.m_Presentations.push_back(std::move(present));
        } else if (GetGoodsAwardsOperation::PutInBag({award})) {
            granted.m_Ordinary.push_back(award);
        }
    }
    return granted;
}

} // namespace quorin
