/*
 * Sends fixed identities and account ids to the real-name service through Authentication.
 * Submissions and queries carry a callback built by Answer, which puts the outcome in m_Text and
 * the log; the online and offline reports carry none, so they leave m_Text as it was. The numbered
 * cases pass on the tester's code, while AuthenticationTest2 sends none. Nothing here queues
 * requests, so m_Text holds whichever answer arrived last.
 */
#include "devtools/sdktest/AuthenticationTest.h"

#include "core/device/NativeLoadingDialog.h"
#include "core/language/ToLanguage.h"
#include "core/tools/Tools.h"
#include "engine/base/Log.h"
#include "platform/compliance/realname/Authentication.h"

#include <array>

namespace quorin {
namespace {

struct Identity {
    const char* name;
    const char* idNumber;
    const char* ai;
};

// Made-up identities in the service's shapes: 18-character ID numbers, 18-digit account ids and
// 38-character player ids. The third number is a digit short, which the client refuses by itself.
constexpr std::array<Identity, 3> kSubmitted{{
    {"测试一", "110101199001011234", "100000000000000001"},
    {"测试二", "110101200501015678", "100000000000000002"},
    {"测试三", "11010119900101123", "100000000000000003"},
}};
// The first two accounts are also submitted by cases 01 and 02; the last matches no submitted
// account, so case 06 asks about one that these cases never sent.
constexpr std::array<const char*, 3> kQueried{"100000000000000001", "100000000000000002",
                                              "100000000000000004"};
constexpr const char* kReportAi = "100000000000000001";
constexpr const char* kReportPi = "quorintestplayer0000000000000000000001";

constexpr const char* kAdultName = "测试成人";
constexpr const char* kAdultIdNumber = "110101198001011238";
constexpr const char* kAdultPi = "quorintestplayer0000000000000000000002";

// The callback keeps only the pointer to successID, which must therefore live until the answer
// arrives. String literals, as passed here, last for the whole run.
Authentication::Done Answer(const char* successID) {
    return Callback<const Authentication::ResponseData&>::Unowned(
        [successID](const Authentication::ResponseData& response) {
            // Hidden before the result is looked at, so a refusal does not leave the dialog up.
            NativeLoadingDialog::HideLoading();
            // Only errcode decides: the success text says that the request was accepted, not what
            // the rest of the response holds. A refusal shows errmsg as it came, without
            // ToLanguage.
            AuthenticationTest::m_Text = response.errcode != Authentication::ResponseData::kAccepted
                                             ? response.errmsg
                                             : ToLanguage(successID);
            LogInfo("{0}", AuthenticationTest::m_Text);
        });
}

void Submit(const Identity& identity, const std::string& testCode) {
    Authentication::Instance().GetIdCard(identity.name, identity.idNumber, identity.ai, Answer("认证成功"),
                                         testCode);
}

void Query(const char* ai, const std::string& testCode) {
    Authentication::Instance().QueryIdCard(ai, Answer("认证成功"), testCode);
}

} // namespace

void AuthenticationTest::testcase01(const std::string& testCode) {
    Submit(kSubmitted[0], testCode);
}

void AuthenticationTest::testcase02(const std::string& testCode) {
    Submit(kSubmitted[1], testCode);
}

void AuthenticationTest::testcase03(const std::string& testCode) {
    Submit(kSubmitted[2], testCode);
}

void AuthenticationTest::testcase04(const std::string& testCode) {
    Query(kQueried[0], testCode);
}

void AuthenticationTest::testcase05(const std::string& testCode) {
    Query(kQueried[1], testCode);
}

void AuthenticationTest::testcase06(const std::string& testCode) {
    Query(kQueried[2], testCode);
}

void AuthenticationTest::testcase07(const std::string& testCode) {
    Authentication::Instance().Loginout(kReportAi, kReportPi, Authentication::Behaviour::Online, testCode);
}

void AuthenticationTest::testcase08(const std::string& testCode) {
    Authentication::Instance().Loginout(kReportAi, kReportPi, Authentication::Behaviour::Offline, testCode);
}

void AuthenticationTest2::GetIdCard() {
    // The account id is the MD5 of the ID number, and the query and both reports below derive it
    // the same way. All four must keep to this rule, or they would speak of different accounts.
    Authentication::Instance().GetIdCard(kAdultName, kAdultIdNumber, Tools::md5(kAdultIdNumber),
                                         Answer("认证成功"), {});
}

void AuthenticationTest2::QueryIdCard() {
    Authentication::Instance().QueryIdCard(Tools::md5(kAdultIdNumber), Answer("查询成功"), {});
}

void AuthenticationTest2::LoginReport() {
    Authentication::Instance().Loginout(Tools::md5(kAdultIdNumber), kAdultPi,
                                        Authentication::Behaviour::Online, {});
}

void AuthenticationTest2::OutReport() {
    Authentication::Instance().Loginout(Tools::md5(kAdultIdNumber), kAdultPi,
                                        Authentication::Behaviour::Offline, {});
}

} // namespace quorin
