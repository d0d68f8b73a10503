/*
 * Loads the config tables with chosen ones replaced or removed, and checks which form is read,
 * what is logged and which damage stops the start. The fixture provides an EditedTableFiles as the
 * App's TableFiles; a test fills its two maps, and tables without an edit come from the packed
 * data. Edits have to be in place before GameDataManager::LoadConfig, because a second call does
 * not load again.
 */
#include "config/hall/HallDecoratCfgs.h"
#include "config/loading/ProtobufLoader.h"
#include "config/loading/TableError.h"
#include "config/loading/TableFiles.h"
#include "config/people/CustomerCfgs.h"
#include "config/people/StaffCfgs.h"
#include "config/settings/GameSettings.h"
#include "config/subbranch/BranchPKCfgs.h"
#include "config/subbranch/StorefrontCfgs.h"
#include "config/subbranch/SubbranchCfgs.h"
#include "config/subbranch/SubbranchSettingsCfgs.h"
#include "config/vip/VipGameCfgs.h"
#include "engine/assets/Assets.h"
#include "save/GameDataManager.h"
#include "save/files/SecretHelper.h"
#include "support/AppTest.h"
#include "support/SavedGameTest.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>

namespace quorin {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The packed tables, except for those that a test has replaced or removed.
class EditedTableFiles final : public TableFiles {
public:
    using Edits = std::map<std::string, std::optional<std::string>, std::less<>>;

    // A table has three states here: no entry reads the packed file, an entry with a string
    // replaces it, and an entry holding nullopt makes it missing. An empty string is therefore a
    // file that exists with nothing in it, which the loader treats differently from a missing one.
    std::optional<std::string> ReadEncoded(std::string_view table) const override {
        // The std::less<> of Edits lets find take the string_view without building a string.
        const auto edit = encoded.find(table);
        return edit == encoded.end() ? TableFiles::ReadEncoded(table) : edit->second;
    }

    std::optional<std::string> ReadText(std::string_view table) const override {
        const auto edit = texts.find(table);
        return edit == texts.end() ? TableFiles::ReadText(table) : edit->second;
    }

    Edits encoded;
    Edits texts;
};

class TableLoadingTest : public AppTest {
protected:
    // The App and the fixture share one object, so edits made after this call still reach the
    // loader.
    TableLoadingTest() { App::Provide<TableFiles>(m_Files); }

    static void ExpectStartToStopAt(const std::string& table) {
        // LoadConfig is passed uncalled, and the matcher runs it. An exception of another type, or
        // one that does not name the table, fails the test.
        EXPECT_THAT(GameDataManager::LoadConfig, ThrowsMessage<TableError>(HasSubstr(table)));
    }

    std::shared_ptr<EditedTableFiles> m_Files = std::make_shared<EditedTableFiles>();
};

TEST_F(TableLoadingTest, EveryTableHasTheSameRowsInBothForms) {
    int tables = 0;
    for (const std::string& name : App::Get<Assets>().GetNames(AssetKind::Data)) {
        if (!TableMessage::IsInSchema(name))
            continue;
        ++tables;
        const std::string fromEncoded = ProtobufLoader::Convert(name).value().Encode();
        // Silence shows that the rows came from the encoded form and not already from the text,
        // which would make the comparison below pointless.
        EXPECT_EQ(m_Log->Count("==" + name + ":"), 0);

        // 0A opens a row and 7F announces 127 bytes, but only ten follow, so the decoder has to
        // give up and the text is read.
        m_Files->encoded[name] = "\x0A\x7F cut short";
        EXPECT_TRUE(ProtobufLoader::Convert(name).value().Encode() == fromEncoded) << name;
        EXPECT_EQ(m_Log->Count("==" + name + ":"), 1);
    }
    // Guards against a loop that skips everything and passes; the number has to follow when a
    // table joins or leaves the schema.
    EXPECT_EQ(tables, 37);
}

TEST_F(TableLoadingTest, RowsDamagedAnywhereInTheEncodedFileAreReadFromTheText) {
    const std::vector<StaffCfgs::Row> packed = ProtobufLoader::LoadRows<StaffCfgs::Row>("StaffCfgs");
    // A fresh TableFiles reads the packed bytes whatever m_Files holds by now.
    const std::string bytes = TableFiles().ReadEncoded("StaffCfgs").value();
    // A first row whose ID is not UTF-8, and a last row cut short.
    for (const std::string& damaged : {std::string("\x0A\x03\x0A\x01\xFF", 5) + bytes, bytes + "\x0A\x7F"}) {
        m_Files->encoded["StaffCfgs"] = damaged;
        // Rows decoded before the damage must be dropped: with the broken row at the end, keeping
        // the good ones would list them twice once the text is read.
        EXPECT_TRUE(ProtobufLoader::LoadRows<StaffCfgs::Row>("StaffCfgs") == packed);
        EXPECT_EQ(m_Log->Take("==StaffCfgs:the encoded table is damaged"), 1);
    }
    EXPECT_FALSE(packed.empty());
}

TEST_F(TableLoadingTest, LoadsOnceAndJoinsTheTablesThatShareARow) {
    GameDataManager::LoadConfig();
    const HallDecorateCfg* bar = GameDataManager::HallDecoratCfgs().FindConfig("VIPDec_Bar_1001");
    GameDataManager::LoadConfig();

    EXPECT_EQ(m_Log->Count("==FromProtoBuf Config Load total"), 1);
    ASSERT_NE(bar, nullptr);
    // Comparing addresses shows that the hall table's lookup leads to the stored VIP row itself
    // and not to a copy.
    EXPECT_EQ(bar, &GameDataManager::HallDecoratCfgs().vipDecoratCfgs().front());
    EXPECT_NE(bar->GetGoodsName(), bar->NameID);
    EXPECT_TRUE(GameDataManager::CustomerCfgs().IsSpecialCustomer("special_cus_2001"));
    EXPECT_FALSE(GameDataManager::CustomerCfgs().IsSpecialCustomer("cus_1021"));
}

TEST_F(TableLoadingTest, StopsForATableThatIsMissingInBothForms) {
    // The text form is present but its row is not accepted, which stops the start just as an
    // absent text would.
    m_Files->encoded["StaffCfgs"] = std::nullopt;
    m_Files->texts["StaffCfgs"] = R"({"staffCfgs": [{"Wage": 3}]})";

    ExpectStartToStopAt("StaffCfgs");
    EXPECT_EQ(m_Log->Count("==StaffCfgs:"), 2);
}

// A message without bytes is valid protobuf and decodes to no rows. A list may be empty, but a
// settings table is read for its one row.
TEST_F(TableLoadingTest, AnEmptyEncodedFileIsAnEmptyTableButSettingsNeedTheirRow) {
    m_Files->encoded["StaffCfgs"] = "";
    m_Files->encoded["NewMOBAGameSettings"] = "";

    ExpectStartToStopAt("NewMOBAGameSettings");
    EXPECT_TRUE(GameDataManager::StaffCfgs().DesList().empty());
}

TEST_F(TableLoadingTest, StopsForAMissingChainStoreTable) {
    m_Files->texts["BranchPKCfgs"] = std::nullopt;

    ExpectStartToStopAt("BranchPKCfgs");
    EXPECT_EQ(m_Log->Take("$Load BranchPKCfgs Fail"), 1);
}

TEST_F(TableLoadingTest, GoesOnWithoutADamagedChainStoreTable) {
    // The JSON breaks off inside a row. Unlike a missing chain store table this does not throw,
    // and a later lookup gives null and logs that the table's dictionary was not initialised.
    m_Files->texts["StorefrontCfgs"] = R"({"storefrontCfgs": [{"ID")";
    GameDataManager::LoadConfig();

    EXPECT_EQ(m_Log->Take("StorefrontCfg LoadFail"), 1);
    EXPECT_EQ(GameDataManager::StorefrontCfgs().FindConfig("storefront_cafe"), nullptr);
    EXPECT_EQ(m_Log->Take("StorefrontCfgs 配置的字典尚未初始化"), 1);
}

TEST_F(TableLoadingTest, OnlyADamagedChainStoreTableIsReported) {
    const auto progress = std::make_shared<RecordedProgress>();
    App::Provide<ProgressAnalytics>(progress);
    m_Files->texts["StorefrontCfgs"] = "neither JSON nor enciphered";
    // An empty text also fails to load and is logged, but it is not reported to the analytics as
    // damage.
    m_Files->texts["BranchPKCfgs"] = "";
    GameDataManager::LoadConfig();

    EXPECT_THAT(progress->reports, testing::ElementsAre("存档反序列化错误StorefrontCfgs"));
    EXPECT_EQ(m_Log->Take("StorefrontCfg LoadFail") + m_Log->Take("BranchPKCfg LoadFail"), 2);
    EXPECT_TRUE(GameDataManager::BranchPKCfgs().DesList().empty());
}

TEST_F(TableLoadingTest, ReadsAnEncipheredChainStoreTableAndKeepsDefaultsForOmittedCells) {
    // This text is enciphered and the next one is plain JSON, and both are accepted. The unknown
    // column is skipped, and the omitted PowerLimit keeps its default of 10.
    m_Files->texts["SubbranchSettingsCfgs"] =
        SecretHelper::AESEncrypt(R"({"subbranchSettingsCfgs": [{"FreeHire": 7, "Unknown": 1}]})");
    m_Files->texts["SubbranchCfgs"] =
        R"({"subbranchCfgs": [{"PkDebrisCfgs": [{}, {"RandomValue": ["1", "4"]}]}]})";
    GameDataManager::LoadConfig();

    EXPECT_EQ(GameDataManager::SubbranchSettingsCfgs().Setting().FreeHire, 7);
    EXPECT_EQ(GameDataManager::SubbranchSettingsCfgs().Setting().PowerLimit, 10);
    const auto& stores = GameDataManager::SubbranchCfgs().DesList().at(0).PkDebrisCfgs;
    EXPECT_THAT(stores.at(0).RandomValue, testing::ElementsAre("0", "0"));
    // A given list replaces the default "0", "0" and is not appended to it.
    EXPECT_THAT(stores.at(1).RandomValue, testing::ElementsAre("1", "4"));
}

// The expected bytes: 0A 11 opens a row of 17 bytes; 0A 01 47 is the ID G; 85 01 is tag 16 * 8 + 5
// = 133, followed by 0.5 as a little-endian float; 88 01 02 is field 17 with 2; 9A 01 02 opens
// field 19 with two bytes, 38 05, which is field 7 with 5. The length of 19 is spelt out because
// the literal contains zero bytes.
TEST_F(TableLoadingTest, TheEncodedFormKeepsItsFieldNumbersAndSkipsUnknownFields) {
    // ID (1), CoinValue (16), StartlotterTime (17), and one ScoreRank (19) with a Score (7).
    const std::string bytes("\x0A\x11\x0A\x01G\x85\x01\x00\x00\x00\x3F\x88\x01\x02\x9A\x01\x02\x38\x05", 19);
    const auto json =
        R"({"vipGameCfgs": [{"ID": "G", "CoinValue": 0.5, "StartlotterTime": 2, "ScoreRank": [{"Score": 5}]}]})";
    EXPECT_EQ(TableMessage::ParseJson("VipGameCfgs", json).Encode(), bytes);

    // 78 01 is field 15 with the value 1, placed after the row at table level.
    const auto games = TableMessage::Decode("VipGameCfgs", bytes + "\x78\x01").Rows<VipGameCfg>();
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games[0].CoinValue, 0.5F);
    EXPECT_EQ(games[0].ScoreRank.at(0).Score, 5);
}

TEST_F(TableLoadingTest, AColumnMayBeSpeltWithOrWithoutItsUnderscore) {
    const auto rows = ParseRows<CustomerCfgs>(R"({"ChatIDs_Wander": ["a"]}, {"ChatIDsWander": ["a"]})");

    EXPECT_THAT(rows.at(0).ChatIDsWander, testing::ElementsAre("a"));
    EXPECT_TRUE(rows.at(0) == rows.at(1));
}

} // namespace

} // namespace quorin
