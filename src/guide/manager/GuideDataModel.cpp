/*
 * Keeps one record per tutorial name in a map, filled from the saved list and handed back as a
 * list of copies.
 */
#include "guide/manager/GuideDataModel.h"

namespace quorin {

GuideDataModel::GuideDataModel(const std::vector<GuideCompleteData>& saved) {
    for (const GuideCompleteData& item : saved)
        GuideDatasDic_[item.GuideType] = item;
}

const GuideCompleteData* GuideDataModel::FindGuideData(const std::string& guideType) const {
    return GuideDatasDic_.Find(guideType);
}

bool GuideDataModel::HasGuide(const std::string& guideType) const {
    const GuideCompleteData* item = FindGuideData(guideType);
    // A record can exist with its flag false, so finding one is not enough.
    return item && item->HasGuide;
}

void GuideDataModel::SetGuideComplete(const std::string& guideType) {
    // Replaces the whole record, so completing a tutorial twice leaves the same result.
    GuideDatasDic_[guideType] = {.GuideType = guideType, .HasGuide = true};
}

std::vector<GuideCompleteData> GuideDataModel::GetDataList() const {
    std::vector<GuideCompleteData> items;
    for (const auto& [name, item] : GuideDatasDic_)
        items.push_back(item);
    return items;
}

} // namespace quorin
