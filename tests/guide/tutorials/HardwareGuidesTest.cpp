#include "guide/tutorials/HardwareGuides.h"
#include "core/events/EventArgs.h"
#include "save/GameDataManager.h"
#include "save/records/progress/PcComponentUserData.h"
#include "support/SavedGameTest.h"

namespace quorin {
namespace {

using HardwareGuidesTest = SavedGameTest;

TEST_F(HardwareGuidesTest, TheSecondCPUIsIntroducedOnlyWhenItCanBeBought) {
    const struct {
        std::string_view goods;
        std::int64_t count;
        int cpuLevel;
        bool isUnlocked, isDue;
    } cases[] = {
        {"goods_chip", 9, 1, true, false},   {"goods_chip", 10, 1, true, true},
        {"goods_chip", 12, 1, true, true},   {"goods_chip", 10, 2, true, false},
        {"goods_chip", 10, 1, false, false}, {"goods_vip", 10, 1, true, false},
    };
    for (const auto& [goods, count, cpuLevel, isUnlocked, isDue] : cases) {
        PcComponentUserData& parts = GameDataManager::PcComponentUserData();
        parts.Find(PCComponentTypeEnum::CPU)->Level = cpuLevel;
        parts.isFuncUnlock = isUnlocked;
        EXPECT_EQ(CGuide_Hardware2::IsDue({std::string(goods), count - 1, count}), isDue)
            << goods << " " << count << ", CPU " << cpuLevel << (isUnlocked ? "" : ", locked");
    }
}

} // namespace
} // namespace quorin
