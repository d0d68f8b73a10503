/*
 * Finds a skin's bundle and looks, picks a look for a new guest, and makes and removes the skin
 * nodes. SpawnSkin starts a routine that waits for the bundle, builds the node, lists it in
 * m_BundleRef and hands it over. UnSpawnSkin destroys only nodes found in that list, so a skin has
 * to come from here to be removed here.
 */
#include "characters/customers/CustomerFactory.h"

#include "characters/customers/CustomerNode.h"
#include "core/assets/AssetBundleManager.h"
#include "core/lifecycle/GameLifecycle.h"
#include "core/log/LLog.h"
#include "core/math/RandomPicks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <algorithm>
#include <limits>

namespace quorin {

namespace {

constexpr std::string_view kCustomerSkin = "Role_Cus_";

} // namespace

std::string CustomerFactory::GetCusAB(std::string_view resName) {
    if (!resName.starts_with(kCustomerSkin))
        return EnumName(AssetBundleNames::prefabs);
    // "Role_Cus_1001_2" is a look of "Role_Cus_1001", and lies in its bundle.
    const std::string_view number = resName.substr(kCustomerSkin.size());
    // "Role_Cus_1001_2" leaves "1001_2", cut at the underscore to give "rolecus1001". Without a
    // second underscore, find returns npos and the whole number stays.
    return "rolecus" + std::string(number.substr(0, number.find('_')));
}

std::vector<std::string> CustomerFactory::LooksOf(const std::string& skin) {
    // Other skins have no numbered variants, so they are their own single look.
    if (!std::string_view(skin).starts_with(kCustomerSkin))
        return {skin};
    std::vector<std::string> looks{skin};
    for (int look = 2; look <= kLooksPerKind; ++look)
        looks.push_back(Format("{}_{}", skin, look));
    return looks;
}

std::string CustomerFactory::PickLook(const std::string& skin, Vec2 at) const {
    const std::vector<std::string> looks = LooksOf(skin);
    struct Worn {
        int by = 0;
        float nearest = std::numeric_limits<float>::max();
    };
    // Runs parallel to `looks`: the same index means the same look.
    std::vector<Worn> worn(looks.size());
    for (const Ref<CustomerNode>& inside : HallCustoms_) {
        if (!inside)
            continue;
        const auto look = std::ranges::find(looks, inside->GetLookName());
        if (look == looks.end())
            continue;
        Worn& each = worn[static_cast<std::size_t>(look - looks.begin())];
        ++each.by;
        each.nearest = std::min(each.nearest, glm::distance(Vec2(inside->GetNode().GetPosition()), at));
    }
    // Zero as long as at least one look is free.
    const int fewest = std::ranges::min(worn, {}, &Worn::by).by;
    std::vector<std::string> best;
    // Below any distance, so the first candidate always gets in and `best` is never empty.
    float farthest = -1;
    for (std::size_t look = 0; look < looks.size(); ++look) {
        if (worn[look].by != fewest)
            continue;
        // Among looks nobody wears, any will do; among worn ones, that whose wearers stand farthest off.
        const float away = fewest == 0 ? 0 : worn[look].nearest;
        // If two looks are worn once each, by guests 3 and 8 away, the 8 clears the 3 from the
        // list. Equal distances stay together for the random pick.
        if (away > farthest)
            best.clear(), farthest = away;
        if (away == farthest)
            best.push_back(looks[look]);
    }
    return GetRandElement(best);
}

void CustomerFactory::SpawnSkin(const std::string& abName, const std::string& res, Callback<Node&> onLoaded) {
    GameLifecycle::Host().StartRoutine(LoadSkin(abName, res, std::move(onLoaded)));
}

void CustomerFactory::SpawnSkinByCustomResConfig(const std::string& res, Callback<Node&> onLoaded) {
    SpawnSkin(GetCusAB(res), res, std::move(onLoaded));
}

Routine CustomerFactory::LoadSkin(std::string abName, std::string res, Callback<Node&> onLoaded) {
    // Waited for, since a bundle that is still loading tells only the first who asked: a twin would stay
    // unseen.
    co_await AssetBundleManager::Instance().ILoadAssetbundleAsync(abName);
    const auto* prefab = AssetBundleManager::Instance().LoadAsset<Template>(abName, res);
    // Tested after the wait, during which the callback's owner may have gone.
    if (!prefab || !onLoaded)
        co_return;

    Node& skin = prefab->Instantiate();
    std::vector<Ref<Node>>& skins = m_BundleRef[abName];
    // Drops entries whose node was destroyed without UnSpawnSkin, so the list does not grow with
    // dead ones.
    std::erase_if(skins, [](const Ref<Node>& other) { return !other; });
    // Listed before the callback runs, so that a receiver can already give the skin back.
    skins.emplace_back(skin);
    onLoaded(skin);
}

void CustomerFactory::UnSpawnSkin(const Ref<Node>& skin) {
    if (!skin)
        return;
    for (auto& [bundle, skins] : m_BundleRef) {
        // Returns at once, as a skin is listed under one bundle only.
        if (std::erase(skins, skin) > 0)
            return skin->Destroy();
    }
    // No error: after a restart, the characters of the last run go while this factory is new.
    LLog::w("Assetbundle", skin->GetName() + " 无法被卸载，因为并没有被缓存的记录");
}

} // namespace quorin
