#include "characters/factories/StaffFactory.h"

#include "config/people/CustomerCfgs.h"
#include "save/GameDataManager.h"
#include "ui/tools/GameResources.h"

namespace quorin {

const Sprite* StaffFactory::LoadItemIcon(std::string_view id) const {
    const CustomerCfg* customer = GameDataManager::CustomerCfgs().FindConfig(id);
    const Sprite* portrait = customer ? AssetBundleManager::Instance().LoadAssetRecursion<Sprite>(
                                            EnumName(AssetBundleNames::textures), customer->ItemIcon)
                                      : nullptr;
    return portrait ? portrait : GameResources::LoadIcon("Role_No");
}

} // namespace quorin
