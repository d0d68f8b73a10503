/*
 * Exercises three helpers of Tools: the shuffle, the device id kept in two files, and the native
 * alert whose answer comes back as a posted message. The fixture is also an Object, because the
 * alert's callbacks are bound to it.
 */
#include "core/tools/Tools.h"

#include "core/io/FileUtil.h"
#include "core/native/NativeMessages.h"
#include "standins/StandIns.h"
#include "support/AppTest.h"

#include <set>

namespace quorin {
namespace {

class ToolsTest : public AppTest, public Object {
protected:
    ToolsTest() { InstallStandIns(); }
};

TEST_F(ToolsTest, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have 6 orders. With an even shuffle, 100 draws miss one of them about 7 times in
    // 100 million runs.
    for (int i = 0; i < 100; ++i)
        orders.insert(Tools::RandomSortList(std::vector{1, 2, 3}));
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(ToolsTest, TheDeviceIdOutlivesItsFilesButNotAContradiction) {
    const std::string id = Tools::GetDeviceID();
    FileUtil::DeleteFile("device");
    FileUtil::DeleteFile("local/device");
    EXPECT_EQ(Tools::GetDeviceID(), id);
    EXPECT_EQ(FileUtil::ReadFile("device") + FileUtil::ReadFile("local/device"), id + id);

    FileUtil::WriteFile("device", "another");
    const std::string renewed = Tools::GetDeviceID();
    EXPECT_NE(renewed, id);
    EXPECT_EQ(FileUtil::ReadFile("device"), renewed);
}

TEST_F(ToolsTest, TheLatestAlertHearsTheNativeAnswerOnALaterFrame) {
    std::string heard;
    const auto note = [&](const char* word) { return Callback<>(this, [&heard, word] { heard += word; }); };
    Tools::ShowNativeAlert("", "", "a", "b", note("old"), note("old"));
    Tools::ShowNativeAlert("", "", "a", "b", note("one"), note("two"));
    // Button 3 has no callback and adds nothing, while 2 and 1 answer in the order posted, giving
    // "twoone".
    for (const char* button : {"2", "3", "1"})
        App::Get<NativeMessages>().Post("M_SDK", "AlertCallBack", button);
    EXPECT_EQ(heard, "");
    RunFrames(2);
    EXPECT_EQ(heard, "twoone");
}

} // namespace
} // namespace quorin
