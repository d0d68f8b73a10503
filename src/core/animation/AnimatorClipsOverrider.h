#pragma once

#include <string>
#include <vector>

#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

class Animator;

struct AnimatorClipsOverriderSetting {
    FIELDS(originClipName, newClip)

    std::string originClipName;
    ClipName newClip;
};

/// Swaps clips of an animator's graph for others, so that one graph serves several looks.
class AnimatorClipsOverrider : public Component {
public:
    /// Acts once: later changes to `settings` have no effect. Of two settings for one clip, the later wins.
    void InitIfNeed();

    /// When unset, the one on the same node.
    OptionalRef<Animator> animator;
    std::vector<AnimatorClipsOverriderSetting> settings;

private:
    FIELDS(animator, settings)

    void OnEnable() override { InitIfNeed(); }

    bool Inited = false;
};

} // namespace quorin
