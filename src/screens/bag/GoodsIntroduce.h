#pragma once

#include "core/base/GameBase.h"

#include <string>

namespace quorin {

class Image;
class Text;
struct InBagItemCfg;

/// Tells what an item is, what it does, where it comes from, and whether the cafe still wants more of it.
class GoodsIntroduce : public GameBase {
public:
    void SetID(const std::string& targetID);

private:
    FIELDS(m_BgImg, m_Topic, m_Content, m_Icon, m_Text1, m_Text2, m_Text3, m_DebrisIcon, m_Description3,
           m_AllGetTextGo)

    void UpdateItem();
    bool IsStillWanted() const;
    void SetBackground(const std::string& sprite);

    Ref<Image> m_BgImg;
    Ref<Text> m_Topic;
    Ref<Text> m_Content;
    Ref<Image> m_Icon;
    OptionalRef<Text> m_Text1;
    OptionalRef<Text> m_Text2;
    OptionalRef<Text> m_Text3;
    OptionalRef<Image> m_DebrisIcon;
    /// Holds `m_Text3`, how many the arcade has given today.
    Ref<Node> m_Description3;
    /// Shown once nothing that can be bought needs more of the item.
    OptionalRef<Node> m_AllGetTextGo;

    std::string m_ReadID;
    const InBagItemCfg* m_Config = nullptr;
    std::string bgImgName;
};

} // namespace quorin
