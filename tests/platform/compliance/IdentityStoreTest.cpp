/*
 * Checks how a player's real-name identity is judged, refused and stored. The reply test hands raw
 * text straight to the parser, while the other two use the saved-game fixture because they go
 * through the authentication object, the preferences and a record file. The storage test follows
 * one path twice: it plants plain text, reads it through the normal accessor, then looks at the
 * raw store to see that the number can no longer be found there.
 */
#include "core/io/FileUtil.h"
#include "engine/base/Format.h"
#include "engine/storage/Preferences.h"
#include "platform/compliance/AuthData.h"
#include "platform/compliance/UserData.h"
#include "platform/compliance/realname/Authentication.h"
#include "support/SavedGameTest.h"

namespace quorin {
namespace {

constexpr char kLegalName[] = "赵明月";
constexpr char kNumberOnRecord[] = "110105199003071239";

TEST(RealNameReplyTest, OnlyAnAcceptedReplyCarriesAResult) {
    struct Case {
        const char* reply;
        int errcode;
        // Stays -1 when no result counts. An errcode of 0 alone does not change that, as the reply
        // with empty data shows.
        int status;
        const char* pi;
    };
    for (
        const Case& test : {
            Case{
                R"({"errcode": 0, "data": {"result": {"status": 0, "pi": "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"}}})",
                0, 0, "1fffbjzos82bs9cnyj1dna7d6d29zg4esnh99u"},
            {R"({"errcode": 0, "data": {"result": {"status": 1}}})", 0, 1, ""},
            {R"({"errcode": 0, "data": {}})", 0, -1, ""},
            // A refusal says nothing of the result, even where it holds one.
            {R"({"errcode": 1013, "data": {"result": {"status": 0, "pi": "x"}}})", 1013, -1, ""},
            {"<html>Bad Gateway</html>", -1, -1, ""},
            {"", -1, -1, ""},
        }) {
        const Authentication::ResponseData result = Authentication::GetResult(test.reply);
        EXPECT_EQ(result.errcode, test.errcode) << test.reply;
        EXPECT_EQ(result.status, test.status) << test.reply;
        EXPECT_EQ(result.pi, test.pi) << test.reply;
        // The whole reply comes back as errmsg in every case, the accepted ones included.
        EXPECT_EQ(result.errmsg, test.reply);
    }
}

using IdentityStoreTest = SavedGameTest;

TEST_F(IdentityStoreTest, AMalformedIdentityIsRefusedBeforeAnythingIsSent) {
    // The number on record has 18 characters. The first case drops its last digit, the second adds
    // a zero to make 19, and the third pairs the full number with an empty name.
    for (const auto& [name, idNumber] : {std::pair{kLegalName, "11010519900307123"},
                                         {kLegalName, "1101051990030712390"},
                                         {"", kNumberOnRecord}}) {
        std::optional<Authentication::ResponseData> answer;
        Authentication::Instance().GetIdCard(
            name, idNumber, "",
            Authentication::Done::Unowned([&answer](const auto& response) { answer = response; }));
        // Whatever goes out is answered a frame later at the soonest.
        ASSERT_TRUE(answer) << idNumber;
        EXPECT_EQ(answer->errcode, Authentication::ResponseData::kRejectedLocally);
    }
}

TEST_F(IdentityStoreTest, AnIdentityKeptInTheClearByAnEarlierVersionIsReadAndThenEnciphered) {
    Preferences& preferences = App::Get<Preferences>();
    preferences.SetString("AuthenticationName", kLegalName);
    preferences.SetString("AuthenticationIdNumber", kNumberOnRecord);
    EXPECT_EQ(AuthData::GetName(), kLegalName);
    EXPECT_EQ(AuthData::GetIDNumber(), kNumberOnRecord);
    // Must follow the two reads above, since the values were planted in the clear and it is
    // reading them that gets them replaced.
    EXPECT_EQ(preferences.GetString("AuthenticationName").find(kLegalName), std::string::npos);
    EXPECT_EQ(preferences.GetString("AuthenticationIdNumber").find(kNumberOnRecord), std::string::npos);
    // This read starts from the replaced value, so it shows that the number survives the round
    // trip.
    EXPECT_EQ(AuthData::GetIDNumber(), kNumberOnRecord);

    const std::string file = UserData::FilePath();
    // Doubled braces come out of Format as single ones, which makes this a plain JSON object.
    FileUtil::WriteFileByPath(file,
                              Format(R"({{"tkId":"t1","idName":"{0}","idNumber":"{1}","gameTotalTime":7}})",
                                     kLegalName, kNumberOnRecord));
    const UserData& record = UserData::GetData(true);
    EXPECT_EQ(record.idNumber, kNumberOnRecord);
    UserData::GetData().AddTotalTime(5);
    UserData::Flush();
    const std::string written = FileUtil::ReadFileByPathToByte(file).value_or("");
    // A record still in the clear would begin with the brace of its JSON object.
    EXPECT_FALSE(written.starts_with('{'));
    EXPECT_EQ(written.find(kNumberOnRecord), std::string::npos);
    const std::optional<UserData> reread = UserData::ParseData();
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->idName, kLegalName);
    // The 7 hours-played units in the planted file plus the 5 added make 12, so the old total is
    // carried on and not restarted.
    EXPECT_EQ(reread->gameTotalTime, 12);
}

} // namespace
} // namespace quorin
