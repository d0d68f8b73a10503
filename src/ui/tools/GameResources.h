#pragma once

#include "core/assets/AssetBundleManager.h"
#include "core/enums/ESportsEnums.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <array>
#include <string>

namespace quorin {

/// The small loads that many screens share. All are immediate; what is missing is null, and logged.
class GameResources {
public:
    /// From "textures" unless a bundle is named.
    static const Sprite* LoadIcon(const std::string& iconName, const std::string& abName = {});
    static const Sprite* LoadPCGameIcon(std::string_view pcGameID);
    static const Sprite* LoadStaffIcon(std::string_view id);

    /// The stem of the names of a rank's badges.
    static std::string GetMemberRankMainResName(TeamMemberRankEnum rank);
    static const Sprite* LoadMemberRankIcon_Small(TeamMemberRankEnum rank);
    /// The badge, its glow and its white shape.
    static std::array<const Sprite*, 3> LoadMemberRankIcon_Big(TeamMemberRankEnum rank);

    static const Template* LoadHallDecoratePrefab(const std::string& name);

    /// Builds a template under `parent` and gives the T on its root. `bundle` is an `AssetBundleNames` or an
    /// `MMCustomResManifest`.
    template <class T, NamedEnum Bundle = AssetBundleNames>
    static Ref<T> CreateSceneObject(const std::string& resName, const Ref<Node>& parent,
                                    Bundle bundle = AssetBundleNames::prefabs) {
        const auto* prefab = AssetBundleManager::Instance().LoadAsset<Template>(EnumName(bundle), resName);
        return prefab ? prefab->Instantiate(parent).template Get<T>() : Ref<T>();
    }
};

} // namespace quorin
