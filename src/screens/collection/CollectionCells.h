#pragma once

#include "core/base/GameBase.h"
#include "ui/pages/IScrollViewItem.h"

#include <string>

namespace quorin {

class Button;
class Image;
class Text;

/// A customer in the album: his picture and name once he has come, a shape and "???" before.
class Collection_Page_1_Element : public GameBase, public IScrollViewItem {
public:
    /// Takes a customer id; anything else empties the cell.
    void UpdateItem(int index, const std::any& data) override;

private:
    FIELDS(Name_, Icon_, Button_)

    void OnEnable() override;
    void OnDisable() override;
    void UpdateItem();
    void OnClicked();

    Ref<Text> Name_;
    Ref<Image> Icon_;
    Ref<Button> Button_;
    std::string ReadID_;
};

/// A trophy, its name and the day it was first won.
class Collection_Page_2_Element : public GameBase, public IScrollViewItem {
public:
    /// Takes the history of a won match; nothing hides the cell.
    void UpdateItem(int index, const std::any& data) override;

private:
    FIELDS(RenderRect_, Name_, Icon_, GetDay_)

    Ref<Node> RenderRect_;
    Ref<Text> Name_;
    Ref<Image> Icon_;
    Ref<Text> GetDay_;
};

} // namespace quorin
