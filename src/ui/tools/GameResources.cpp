/*
 * Turns ids, ranks and names from the game's data into sprites and templates from the asset
 * bundles. Icons go through `LoadIcon`: the id lookups first fetch a config row and take its icon
 * name, while the rank badges build the name from a common stem plus a suffix. Nothing is kept
 * here between calls, so each call asks the bundle manager again.
 */
#include "ui/tools/GameResources.h"

#include "config/hall/PcGameCfgs.h"
#include "config/people/StaffCfgs.h"
#include "save/GameDataManager.h"

namespace quorin {

const Sprite* GameResources::LoadIcon(const std::string& iconName, const std::string& abName) {
    const std::string bundle = abName.empty() ? EnumName(AssetBundleNames::textures) : abName;
    return AssetBundleManager::Instance().LoadAsset<Sprite>(bundle, iconName);
}

const Sprite* GameResources::LoadPCGameIcon(std::string_view pcGameID) {
    const PcGameCfg* game = GameDataManager::PcGameCfgs().FindConfig(pcGameID);
    // An unknown id ends here with null, without asking the bundle manager for an icon.
    return game ? LoadIcon(game->ItemIcon) : nullptr;
}

const Sprite* GameResources::LoadStaffIcon(std::string_view id) {
    const StaffCfg* staff = GameDataManager::StaffCfgs().FindConfig(id);
    return staff ? LoadIcon(staff->ItemIcon) : nullptr;
}

std::string GameResources::GetMemberRankMainResName(TeamMemberRankEnum rank) {
    switch (rank) {
    case TeamMemberRankEnum::UnyieldingSilver:
        return "Silver";
    case TeamMemberRankEnum::TheGloryOfTheGold:
        return "Gold";
    case TeamMemberRankEnum::LuxuriousPlatinum:
        return "Platinum";
    case TeamMemberRankEnum::BrightDiamond:
        return "Diamond";
    case TeamMemberRankEnum::MasterChallenger:
        return "Master";
    case TeamMemberRankEnum::TheStrongestKing:
        return "King";
    // Takes the lowest badge for every value not listed above, so a rank newly added to the enum
    // shows as bronze until it gets a case.
    default:
        return "Bronze";
    }
}

const Sprite* GameResources::LoadMemberRankIcon_Small(TeamMemberRankEnum rank) {
    return LoadIcon(GetMemberRankMainResName(rank) + "_small");
}

std::array<const Sprite*, 3> GameResources::LoadMemberRankIcon_Big(TeamMemberRankEnum rank) {
    const std::string badge = GetMemberRankMainResName(rank);
    // Callers rely on this order. The three loads are independent, so one entry can be null while
    // the others are set; for gold the names are "Gold", "Gold_light" and "Gold_white".
    return {LoadIcon(badge), LoadIcon(badge + "_light"), LoadIcon(badge + "_white")};
}

const Template* GameResources::LoadHallDecoratePrefab(const std::string& name) {
    if (name.empty()) {
        LogError("Load Dec Prefab id 为空");
        return nullptr;
    }
    return AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, name);
}

} // namespace quorin
