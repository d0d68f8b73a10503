/*
 * Defines one sample that offers an expatriate by ID and one that shows the popup for an
 * expatriate who is back, prepared by moving the end stamp into the past.
 */
#include "playtest/GameDriver.h"
#include "playtest/ScreenSample.h"
#include "save/GameDataManager.h"
#include "save/records/people/ExpatriatesUserData.h"
#include "screens/expatriates/Pop_Expatriates.h"
#include "ui/popups/PopManager.h"

namespace quorin {
namespace {

const ScreenSample kOfferSample("Pop_Expatriates", [](GameDriver&) {
    PopManager::Instance().Open<Pop_Expatriates>(PopName::Pop_Expatriates)->SetID("expatriate_1004");
});

/// Back a minute ago.
const ScreenSample kBackSample("Pop_ExpatriatesGet", [](GameDriver&) {
    constexpr std::int64_t kMinute = 60;
    // The stamp lies 60 seconds before the server's time. Without a server time the base is 0,
    // which gives -60.
    GameDataManager::ExpatriatesUserData().Find("expatriate_1005", true)->EndStamp =
        GameDataManager::GetServerTimeStamp().value_or(0) - kMinute;
    PopManager::Instance().Open(PopName::Pop_ExpatriatesGet);
});

} // namespace
} // namespace quorin
