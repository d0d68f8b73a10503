/*
 * Hands the analytics record to the settings check of each attribution network, and sends no
 * reports.
 */
#include "platform/analytics/ConversionTracking.h"

#include "platform/sdk/AnalyzeAsset.h"

namespace quorin {

void GDTActionTrackAdapter::Init() {
    AnalyzeAsset::CheckGDTAction(AnalyzeAsset::GetConfig());
}

void BDTrackAdapter::Init() {
    AnalyzeAsset::CheckBDAction(AnalyzeAsset::GetConfig());
}

} // namespace quorin
