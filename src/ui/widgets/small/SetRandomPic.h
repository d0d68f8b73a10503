#pragma once

#include "engine/base/AssetName.h"
#include "engine/scene/Component.h"

namespace quorin {

class Image;

struct SetRandomPicFrameGroup {
    FIELDS(sprites)

    std::vector<SpriteName> sprites;
};

/// Gives its images one of several matching sets of pictures.
class SetRandomPic : public Component {
public:
    void NextRandomPic();

private:
    FIELDS(picGroups, targetImages)

    std::vector<SetRandomPicFrameGroup> picGroups;
    std::vector<Ref<Image>> targetImages;
};

} // namespace quorin
