#pragma once

#include "config/rules/RuleEnums.h"
#include "engine/base/AssetName.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace quorin {

class Image;

/// Pictures a goal: by the thing that it is about, or else by its kind of action.
class MissionIcon : public Component {
public:
    void Show(std::string_view actionType, std::string_view targetID);

private:
    FIELDS(m_Image, m_Actions, m_Otherwise)

    Ref<Image> m_Image;
    OrderedMap<ActionConditionTypeEnum, SpriteName> m_Actions;
    SpriteName m_Otherwise;
};

} // namespace quorin
