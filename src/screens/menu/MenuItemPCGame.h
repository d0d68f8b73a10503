#pragma once

#include "core/base/GameBase.h"
#include "core/enums/HallEnums.h"
#include "ui/pages/IScrollViewItem.h"

#include <string>

namespace quorin {

class DisplayObjectGroup;
class Image;
class Text;
class UIButton;

/// A PC game's card in the menu. Its node takes the game's id as its name, and hides without a game.
class MenuItemPCGame : public GameBase, public IScrollViewItem {
public:
    void UpdateItem(int index, const std::any& data) override;
    void UpdateItem();
    void OnClick();

    const std::string& GetID() const { return ID; }

private:
    FIELDS(Icon_, Name_, Price_, Button_, Group_, m_LvGo, m_LvText, m_LockCaption)

    void OnCreate() override;
    void OnEnable() override { UpdateItem(); }
    void OnDestroy() override;
    void OnClicked() const;
    void UpdateIfShows(const std::string& gameID);
    void PointOutIfHinted();

    Ref<Image> Icon_;
    Ref<Text> Name_;
    Ref<Text> Price_;
    Ref<UIButton> Button_;
    /// A look for each `PCGameStateEnum`.
    Ref<DisplayObjectGroup> Group_;
    Ref<Node> m_LvGo;
    Ref<Text> m_LvText;
    Ref<Text> m_LockCaption;
    PCGameStateEnum State_ = PCGameStateEnum::Null;
    std::string ID;
};

} // namespace quorin
