#pragma once

#include "core/base/GameBase.h"
#include "core/base/ISetData.h"

namespace quorin {

class Image;
class Text;
class UIDescriptionLines;

/// A customer's card: who he is, and what brings him in. One who has never come is only a shape.
class CollectionInfoBoard : public GameBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;

private:
    FIELDS(Icon_, m_NameText, m_DesContent, Description_)

    Ref<Image> Icon_;
    Ref<Text> m_NameText;
    Ref<Text> m_DesContent;
    Ref<UIDescriptionLines> Description_;
};

} // namespace quorin
