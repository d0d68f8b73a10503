/*
 * Checks key-value storage at three levels: SqlMgr, the SqlData table with its SQL statements, and
 * KvData, which reads from files and Preferences as KvDataConfig tells it. The configuration is
 * shared through App, so a test sets it before its first KvData call. Values have to come back
 * with their type and precision, and awkward keys must stay plain data.
 */
#include "save/kv/KvData.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "save/kv/SqlData.h"
#include "save/kv/SqlMgr.h"
#include "support/AppTest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorin {

namespace {

using KvDataTest = AppTest;

TEST_F(KvDataTest, TheDatabaseKeepsTheLastValueAndTypeOfEachKey) {
    SqlMgr& database = SqlMgr::Instance();
    // Before Init a read gives the caller's default.
    EXPECT_EQ(database.GetInt("closed", 7), 7);
    database.Init();
    // Pasted into a statement, the quote would end the string and the rest would run as SQL. It
    // serves as both key and value, so both have to be kept as data.
    const std::string awkward = "it's'); DROP TABLE data; --";
    database.SetString(awkward, awkward);
    database.SetFloat("float", 2.5f);
    // This is 2^53 + 1, the first whole number that a double cannot hold: on a way through one it
    // would come back ending in 992.
    database.SetLong("long", 9'007'199'254'740'993);
    database.SetInt("retyped", 3);
    database.SetString("retyped", "x");
    database.SetInt("deleted", 1);
    database.DeleteValue("deleted");

    // All that is read below has to outlast a second Init.
    database.Init();
    EXPECT_EQ(database.GetString(awkward), awkward);
    EXPECT_EQ(database.GetFloat("float"), 2.5f);
    // A float read as a long loses its fraction: 2.5 gives 2.
    EXPECT_EQ(database.GetLong("float"), 2);
    EXPECT_EQ(database.GetLong("long"), 9'007'199'254'740'993);
    EXPECT_EQ(database.GetString("retyped"), "x");
    EXPECT_FALSE(database.HasKey("deleted"));
}

TEST_F(KvDataTest, TheTableAnswersOnlyForItsOwnColumnsAndStatements) {
    SqlData database;
    database.SetValue_Int("a", 3);
    database.SetValue_Float("b", 2.5f);
    database.SetValue_String("b", "text");
    EXPECT_TRUE(database.ExistTable(SqlData::tableName));
    EXPECT_FALSE(database.ExistTable("data' OR '1' = '1"));
    EXPECT_EQ(database.GetValue_Int("a"), 3);
    EXPECT_EQ(database.GetValue_Long("a"), 3);
    EXPECT_EQ(database.GetValue_String("b"), "text");
    EXPECT_EQ(database.GetValue_Float("absent", 1.5f), 1.5f);

    ASSERT_TRUE(database.SQL_Select("valueType"));
    std::vector<std::string> types;
    while (auto type = database.ReadNext())
        types.push_back(*type);
    // Three writes leave two rows, since the second write to "b" replaced both its value and its
    // type.
    EXPECT_EQ(types, (std::vector<std::string>{"2", "1"}));
    // SQL cannot bind a column name as a parameter, so the name itself has to be checked before it
    // goes into the statement.
    for (const char* column : {"valueType FROM data; DROP TABLE data; --", "*", ""})
        EXPECT_FALSE(database.SQL_Select(column)) << column;
    EXPECT_FALSE(database.ReadNext());

    EXPECT_TRUE(database.ExecuteScalar("SELECT count(*) FROM data"));
    // count(*) yields a row even when nothing matches, so false here stands for a count of 0, not
    // for a missing row.
    EXPECT_FALSE(database.ExecuteScalar("SELECT count(*) FROM data WHERE key = 'absent'"));
    EXPECT_FALSE(database.ExecuteNonQuery("DELETE FROM nowhere"));
    EXPECT_EQ(m_Log->Take("SqlData ExecuteNonQuery"), 1);
    EXPECT_TRUE(database.ExistTable(SqlData::tableName));

    database.Close();
    database.SetValue_Int("after", 1);
    EXPECT_EQ(database.GetValue_Int("after"), 1);
    EXPECT_FALSE(database.ExecuteReader("SELECT key FROM data"));
    // A new SqlData does not see what another one holds.
    EXPECT_EQ(SqlData().GetValue_Int("after", -1), -1);
}

TEST_F(KvDataTest, AFileComesBeforeAPreference) {
    App::Get<KvDataConfig>() = {KvDataSaveType::Default | KvDataSaveType::Preferences,
                                App::Get<DataFolder>().Persistent()};
    KvData::SetInt("both", 1);
    // Written after the KvData call, so that the two places surely disagree: 1 can then come only
    // from the file.
    App::Get<Preferences>().SetString("both", "2");
    App::Get<Preferences>().SetString("preference", "3");
    EXPECT_EQ(KvData::GetInt("both"), 1);
    EXPECT_EQ(KvData::GetInt("preference"), 3);
    EXPECT_EQ(KvData::GetInt("absent", 4), 4);
}

TEST_F(KvDataTest, AKeyCannotLeaveTheFolder) {
    const auto outside = App::Get<DataFolder>().Persistent();
    // The store lies one level below the folder, so each of the three keys would resolve to the
    // same path, outside / "escaped", and one check at the end covers them all.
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
