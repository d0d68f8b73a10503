#pragma once

#include "core/base/GameBase.h"
#include "core/enums/ESportsEnums.h"
#include "engine/base/Ref.h"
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
    FIELDS(IconDisp_, AreaName_, AreaLevel_, AreaIntroduce_, LevelFrame_)

    Ref<DisplayObjectGroup> IconDisp_;
    Ref<Text> AreaName_;
    Ref<Text> AreaLevel_;
    Ref<Text> AreaIntroduce_;
    /// What the level stands on; it goes with the level, so an area not yet built shows no empty plate.
    OptionalRef<Node> LevelFrame_;
};

/// What one training gives now and at the next level.
class ESportsAreaLevelUpInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(Purchase_, Effect_CurLv_, Effect_NextLv_, LevelMax_, LvInfoTrans_Arrow_, LvInfoTrans_NextLv_,
           LvInfoTrans_CurLv_)

    /// Hidden once the area is fully built; the page's buy button goes then too.
    OptionalRef<Node> Purchase_;
    Ref<CustomImageText> Effect_CurLv_;
    Ref<CustomImageText> Effect_NextLv_;
    Ref<Node> LevelMax_;
    Ref<Node> LvInfoTrans_Arrow_;
    Ref<Node> LvInfoTrans_NextLv_;
    /// What the area gives now, which a fully built area that trains nobody does not show.
    OptionalRef<Node> LvInfoTrans_CurLv_;
    std::optional<ESportsAreaDataGroup> DataGroup_;
    std::optional<Vec2> m_NowAt;
};

/// The conditions of the next step, met or not.
class ESportsAreaConditionInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(ConditionTopic_, AreaLevelUpCondition_)

    Ref<Text> ConditionTopic_;
    Ref<UIDescriptionLines> AreaLevelUpCondition_;
    std::optional<ESportsAreaDataGroup> DataGroup_;
};

/// The goods that moving into the next state costs.
class ESportsAreaConsumeInfoBorad : public GameBase, public IESportsArea {
public:
    void SetAreaType(ESportsAreaTypeEnum areaType) override;
    void UpdateItem();

private:
    FIELDS(VisibleNode_, GoodsItemsGroup_)

    Ref<Node> VisibleNode_;
    Ref<GoodsItemsGroup> GoodsItemsGroup_;
    std::optional<ESportsAreaDataGroup> m_DataGroup;
};

} // namespace quorin
