#include "core/io/FileUtil.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/base/Format.h"
#include "save/GameDataManager.h"
#include "save/files/GameDataSaveBufferHelper.h"
#include "save/files/SLTools.h"
#include "save/records/profile/TempUserData.h"
#include "save/records/progress/InBagItemUserData.h"
#include "support/SavedGameTest.h"

#include <chrono>
#include <future>
#include <string>

namespace quorin {
namespace {

// What a damaged, edited or restored file holds, which no play makes.
class OutsideBytesTest : public SavedGameTest {
protected:
    std::string PathOf(const char* record) const { return m_Folder.Persistent() / record; }
};

TEST_F(OutsideBytesTest, ARecordOfManyKeysIsSavedWithoutHoldingUpTheQuit) {
    constexpr int kKeys = 400'000;
    Quit();
    std::string json = R"({"datas": {)";
    for (int i = 0; i < kKeys; ++i)
        json += Format(R"({0}"key{1}": "text {1}")", i == 0 ? "" : ",", i);
    FileUtil::WriteFileByPath(PathOf("TempUserData"), json + "}}");
    Launch();
    ASSERT_EQ(GameDataManager::TempUserData().Get("key399999"), "text 399999");

    // The save thread writes the whole record; a writer that looks each key up among those before it
    // takes minutes over it, and quitting waits for the write. Half a second here, and a few seconds under
    // the sanitizers on a busy machine: only such a writer, or a hang, takes two minutes.
    GameDataManager::TempUserData().Set("after", "1");
    auto stopped = std::async(std::launch::async, [] { GameDataSaveBufferHelper::Stop(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::minutes(2)), std::future_status::ready);

    Quit();
    Launch();
    EXPECT_EQ(GameDataManager::TempUserData().Get("after"), "1");
    EXPECT_EQ(GameDataManager::TempUserData().Get("key0"), "text 0");
    EXPECT_EQ(GameDataManager::TempUserData().Get("key399999"), "text 399999");
}

TEST_F(OutsideBytesTest, ANegativeCountIsDamageAndTheBackupIsTaken) {
    ASSERT_TRUE(GoodsBagUtility::Coin().Add(898'135'900));
    const std::int64_t coins = GoodsBagUtility::Coin().GetGoodsCount();
    // The newest file and the one before it both hold the coins.
    SLTools::Save(GameDataManager::InBagItemUserData());
    SLTools::Save(GameDataManager::InBagItemUserData());
    Quit();
    FileUtil::WriteFileByPath(PathOf("InBagItemUserData"),
                              R"({"Items": {"goods_gold": {"ID": "goods_gold", "Count": -1000000}}})");
    Launch();
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins);
    EXPECT_EQ(m_Log->Count("negative"), 1);
    ASSERT_TRUE(GoodsBagUtility::Coin().Add(1));
    EXPECT_EQ(GoodsBagUtility::Coin().GetGoodsCount(), coins + 1);
}

} // namespace
} // namespace quorin
