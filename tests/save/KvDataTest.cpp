#include "save/kv/KvData.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "save/kv/SqlMgr.h"
#include "support/AppTest.h"

#include <filesystem>
#include <string>

namespace quorin {

namespace {

using KvDataTest = AppTest;

TEST_F(KvDataTest, TheDatabaseKeepsTheLastValueAndTypeOfEachKey) {
    SqlMgr& database = SqlMgr::Instance();
    EXPECT_EQ(database.GetInt("closed", 7), 7);
    database.Init();
    const std::string awkward = "it's'); DROP TABLE data; --";
    database.SetString(awkward, awkward);
    database.SetFloat("float", 2.5f);
    database.SetLong("long", 9'007'199'254'740'993);
    database.SetInt("retyped", 3);
    database.SetString("retyped", "x");
    database.SetInt("deleted", 1);
    database.DeleteValue("deleted");

    database.Init();
    EXPECT_EQ(database.GetString(awkward), awkward);
    EXPECT_EQ(database.GetFloat("float"), 2.5f);
    EXPECT_EQ(database.GetLong("float"), 2);
    EXPECT_EQ(database.GetLong("long"), 9'007'199'254'740'993);
    EXPECT_EQ(database.GetString("retyped"), "x");
    EXPECT_FALSE(database.HasKey("deleted"));
}

TEST_F(KvDataTest, AFileComesBeforeAPreference) {
    App::Get<KvDataConfig>() = {KvDataSaveType::Default | KvDataSaveType::Preferences,
                                App::Get<DataFolder>().Persistent()};
    KvData::SetInt("both", 1);
    App::Get<Preferences>().SetString("both", "2");
    App::Get<Preferences>().SetString("preference", "3");
    EXPECT_EQ(KvData::GetInt("both"), 1);
    EXPECT_EQ(KvData::GetInt("preference"), 3);
    EXPECT_EQ(KvData::GetInt("absent", 4), 4);
}

TEST_F(KvDataTest, AKeyCannotLeaveTheFolder) {
    const auto outside = App::Get<DataFolder>().Persistent();
    App::Get<KvDataConfig>().fileSavePath = outside / "store";
    for (const std::string& key :
         {std::string("../escaped"), std::string("a/../../escaped"), (outside / "escaped").string()}) {
        KvData::SetString(key, "x");
        EXPECT_EQ(m_Log->Take("inside the store"), 1) << key;
    }
    EXPECT_FALSE(std::filesystem::exists(outside / "escaped"));
}

} // namespace

} // namespace quorin
