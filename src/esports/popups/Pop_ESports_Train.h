#pragma once

#include "core/enums/ESportsEnums.h"
#include "ui/popups/PopBase.h"

namespace quorin {

class Bottom_Bag;
class CustomImageText;
class ESportsAreaTopicBorad;
class ESportsTrainMemberSelectButton;
class PreinstallButton;
class Text;
struct OnESportsMemberTrainStartArgs;

/// The training page of an area: what a session gives, who trains, the items that cut it short, and the way
/// to the area's upgrade.
class Pop_ESports_Train : public PopBase {
public:
    static Ref<Pop_ESports_Train> Open(ESportsAreaTypeEnum areaType);

    void SetAreaType(ESportsAreaTypeEnum areaType);
    ESportsAreaTypeEnum CurrentSelectType() const { return m_AreaType; }
    Ref<ESportsTrainMemberSelectButton> GetHandleZone() const { return HandleZone_; }
    Ref<Bottom_Bag> GetBag() const { return Bag_; }

private:
    FIELDS(m_Topic, ESportsAreaTopicBorad_, AwardImageText_, HandleZone_, m_GotoLevelUp, Bag_)

    void OnEnable() override;
    void OnDisable() override;
    void Opened() override;
    void Closed() override;
    void Refresh();
    void OnTrainStart(const OnESportsMemberTrainStartArgs& args);
    void OnClickGotoLevelUp();

    Ref<Text> m_Topic;
    Ref<ESportsAreaTopicBorad> ESportsAreaTopicBorad_;
    Ref<CustomImageText> AwardImageText_;
    Ref<ESportsTrainMemberSelectButton> HandleZone_;
    Ref<PreinstallButton> m_GotoLevelUp;
    Ref<Bottom_Bag> Bag_;
    ESportsAreaTypeEnum m_AreaType = ESportsAreaTypeEnum::Nil;
};

} // namespace quorin
