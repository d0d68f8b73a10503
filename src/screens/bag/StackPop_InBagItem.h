#pragma once

#include "ui/popups/StackPopBase.h"
#include "ui/widgets/goods/GoodsItems.h"

#include <string>
#include <vector>

namespace quorin {

NAMED_ENUM(StackPop_InBagItemDisplay, Use = 0, OwnCount = 1)

class Button;
class DisplayObjectGroup;
class GoodsIntroduce;
class Text;

/// Describes one item of the bag, with how many the player has or a button to use one.
class StackPop_InBagItem : public StackPopBase, public GoodsIntroduction {
public:
    void SetID(const std::string& targetID) override;
    void SetUseButton(bool isVisible) override;
    Ref<Button> GetButton() const { return m_UseButton; }

private:
    FIELDS(m_GoodsIntroduce, m_UseButton, m_OwnCountText, m_BottomGroup, m_BigNumShowTypesOrID)

    void Opened() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUseClicked();

    Ref<GoodsIntroduce> m_GoodsIntroduce;
    Ref<Button> m_UseButton;
    Ref<Text> m_OwnCountText;
    Ref<DisplayObjectGroup> m_BottomGroup;
    /// Item types or goods ids whose count reads "12.3K".
    std::vector<std::string> m_BigNumShowTypesOrID;
    std::string m_ReadID;
};

} // namespace quorin
