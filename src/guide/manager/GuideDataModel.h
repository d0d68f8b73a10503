#pragma once

#include "engine/base/OrderedMap.h"
#include "save/records/profile/GuideUserData.h"

#include <string>
#include <vector>

namespace quorin {

/// Which tutorials are finished, by name. It only ever grows.
class GuideDataModel {
public:
    /// Of two items with one name, the later counts.
    explicit GuideDataModel(const std::vector<GuideCompleteData>& saved = {});

    const GuideCompleteData* FindGuideData(const std::string& guideType) const;
    bool HasGuide(const std::string& guideType) const;
    /// Does not save.
    void SetGuideComplete(const std::string& guideType);
    std::vector<GuideCompleteData> GetDataList() const;

private:
    OrderedMap<std::string, GuideCompleteData> GuideDatasDic_;
};

} // namespace quorin
