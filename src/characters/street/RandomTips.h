#pragma once

#include "engine/scene/Component.h"

namespace quorin {

class Text;

/// A line of advice in the street.
class RandomTips : public Component {
public:
    void NextTips();

private:
    FIELDS(Text_)

    Ref<Text> Text_;
};

} // namespace quorin
