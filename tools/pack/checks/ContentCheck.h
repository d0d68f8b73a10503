#pragma once

#include "engine/data/Value.h"
#include "pack/SourceMap.h"
#include "pack/checks/TutorialSceneRules.h"

#include <filesystem>
#include <set>
#include <string>

namespace quorin {

class Assets;
class Node;
class Template;
enum class AssetKind;

/// Tries packed content on the game's own code. It needs a running App whose `Assets` are open.
class ContentCheck {
public:
    /// Looks only at what was written below `root`.
    ContentCheck(std::filesystem::path root, Faults& faults);

    void Run();

private:
    bool IsUnderRoot(const Value& asset) const;
    void CheckAnimation(const Value& asset, const std::function<void()>& read);
    void CheckAnimators(const Node& root, const SourcePlace& place);
    void CheckTemplate(const Template& checked);
    /// Reports `name` unless it is that of an asset of this kind.
    void ExpectAsset(AssetKind kind, const Value& name);

    std::filesystem::path m_Root;
    Faults& m_Faults;
    const Assets& m_Assets;
    SourceMap m_Sources;
    std::set<std::string> m_TextIds;
    StreetOverHud m_StreetOverHud;
    CameraOnHall m_CameraOnHall;
};

} // namespace quorin
