#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "save/models/DataGroups.h"

#include <optional>

namespace quorin {

class CustomImageText;
class DisplayObjectGroup;
class GoodsItemsGroup;
class Text;
class UIDescriptionLines;

/// A part of the area screens that follows one area.
class IESportsArea {
public:
    virtual ~IESportsArea() = default;
    virtual void SetAreaType(ESportsAreaTypeEnum areaType) = 0;
};

/// The area's picture, name, level and description.
class ESportsAreaTopicBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override {
        SetAreaType(areaType, ESportsAreaDataGroup(areaType));
    }
    void SetAreaType(ESportsAreaTypeEnum areaType, const ESportsAreaDataGroup& dataGroup);

private:
    FIELDS(_IconDisp, _AreaName, _AreaLevel, _AreaIntroduce)

    Ref<DisplayObjectGroup> _IconDisp;
    Ref<Text> _AreaName;
    Ref<Text> _AreaLevel;
    Ref<Text> _AreaIntroduce;
};

/// What one training gives now and at the next level.
class ESportsAreaLevelUpInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(_Purchase, _Effect_CurLv, _Effect_NextLv, _LevelMax, _LvInfoTrans_Arrow, _LvInfoTrans_NextLv)

    Ref<Node> _Purchase;
    Ref<CustomImageText> _Effect_CurLv;
    Ref<CustomImageText> _Effect_NextLv;
    Ref<Node> _LevelMax;
    Ref<Node> _LvInfoTrans_Arrow;
    Ref<Node> _LvInfoTrans_NextLv;
    std::optional<ESportsAreaDataGroup> _DataGroup;
};

/// The conditions of the next step, met or not.
class ESportsAreaConditionInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(_ConditionTopic, _AreaLevelUpCondition)

    Ref<Text> _ConditionTopic;
    Ref<UIDescriptionLines> _AreaLevelUpCondition;
    std::optional<ESportsAreaDataGroup> _DataGroup;
};

/// The goods that moving into the next state costs.
class ESportsAreaConsumeInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(_VisibleNode, _GoodsItemsGroup)

    Ref<Node> _VisibleNode;
    Ref<GoodsItemsGroup> _GoodsItemsGroup;
    std::optional<ESportsAreaDataGroup> m_DataGroup;
};

} // namespace quorin
