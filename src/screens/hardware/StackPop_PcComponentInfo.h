#pragma once

#include "core/base/ISetData.h"
#include "save/models/DataGroups.h"
#include "ui/popups/StackPopBase.h"

#include <optional>

namespace quorin {

class PCComonentButtonAreaInfoBorad;
class PCComonentConditionAreaInfoBorad;
class PCComonentConsumeAreaInfoBorad;
class PCComponentRect;

/// One model of a component, what it asks for, and its purchase.
class StackPop_PcComponentInfo : public StackPopBase, public ISetData {
public:
    void SetID(const std::string& targetID) override;
    void UpdateInfo();

    PCComonentButtonAreaInfoBorad& GetButtonArea() const { return *PCComonentButtonAreaInfoBorad_; }

private:
    FIELDS(PCInfo_, PCComonentConditionAreaInfoBorad_, PCComonentConsumeAreaInfoBorad_,
           PCComonentButtonAreaInfoBorad_)

    PopName ParentPop() const override { return PopName::Pop_PCLevelUp; }
    void OnCreate() override;

    Ref<PCComponentRect> PCInfo_;
    Ref<PCComonentConditionAreaInfoBorad> PCComonentConditionAreaInfoBorad_;
    Ref<PCComonentConsumeAreaInfoBorad> PCComonentConsumeAreaInfoBorad_;
    Ref<PCComonentButtonAreaInfoBorad> PCComonentButtonAreaInfoBorad_;
    /// Empty until the board is told its model.
    std::optional<PcComponentDataGroup> DataGroup_;
};

} // namespace quorin
