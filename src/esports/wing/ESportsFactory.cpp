/*
 * Turns area and member ids into templates and scene nodes, looking the id up in the configs
 * before anything is loaded or created. Failures come back as null or an empty reference, so
 * callers test the result.
 */
#include "esports/wing/ESportsFactory.h"

#include "config/esports/ESportsAreaCfgs.h"
#include "core/assets/AssetBundleManager.h"
#include "core/log/LLog.h"
#include "core/text/RichText.h"
#include "esports/wing/TeamMemberNode.h"
#include "save/GameDataManager.h"
#include "ui/tools/GameResources.h"
#include "ui/widgets/goods/GoodsNames.h"

namespace quorin {

namespace {

constexpr const char* kTag = "电竞";

} // namespace

const Template* ESportsFactory::LoadAreaPrefab(const std::string& areaID) {
    // Only the empty id is logged here; an unknown id or a config without a prefab name returns
    // null silently.
    if (areaID.empty()) {
        LLog::e(kTag, "LoadDecoratePrefab id 为空");
        return nullptr;
    }
    const ESportsAreaCfg* config = GameDataManager::ESportsAreaCfgs().FindConfig(areaID);
    if (!config || config->ItemPrefab.empty())
        return nullptr;
    return AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, config->ItemPrefab);
}

std::string ESportsFactory::GetRankImageText(int cur, int max) {
    std::string stars;
    // With `cur` 2 and `max` 5 this gives two full stars and then three empty ones. A `cur` above
    // `max` lights all of them, and a `max` of 0 gives an empty string.
    for (int i = 1; i <= max; ++i)
        stars += ToSpriteText(cur >= i ? GoodsResNameString::RES_ICON_STAR_FULL
                                       : GoodsResNameString::RES_ICON_STAR_EMPTY);
    return stars;
}

void ESportsFactory::CreateLevelUpEffect(const Ref<Node>& parent, Vec3 position) {
    const auto* effect = AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs,
                                                                            "FacilityUpgradeParticle");
    // The effect is decoration, so a missing asset is skipped and the level-up goes on without it.
    if (effect)
        effect->Instantiate(parent).SetPosition(position);
}

Ref<TeamMemberNode> ESportsFactory::CreateTeamMember(const std::string& memberID, const Ref<Node>& parent) {
    // Checked before the node is made, so an unknown id leaves no half-dressed figure under the
    // parent.
    if (!GameDataManager::TeamMemberCfgs().FindConfig(memberID))
        return {};
    const Ref<TeamMemberNode> member =
        GameResources::CreateSceneObject<TeamMemberNode>("Agent_TeamMember", parent);
    if (member)
        member->SetID(memberID);
    return member;
}

} // namespace quorin
