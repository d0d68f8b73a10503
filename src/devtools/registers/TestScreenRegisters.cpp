/*
 * Adds three developer pages for trying outside services by hand: the SDK layer, the cloud save
 * and real-name authentication. Each page opens with a result label whose callback reads the
 * static m_Text of its test class, followed by buttons that call that layer's static functions.
 * Most buttons come from constant tables of captions and function pointers, walked in order by
 * Init. The SDK and cloud pages also have a start button ahead of their tables, and the
 * authentication page shares one typed code among its test cases.
 */
#include "core/language/ToLanguage.h"
#include "devtools/registers/DevelopeButtonRegister.h"
#include "devtools/sdktest/AuthenticationTest.h"
#include "devtools/sdktest/CosTest.h"
#include "devtools/sdktest/SdkTest.h"
#include "engine/base/Format.h"

#include <array>
#include <memory>
#include <utility>

namespace quorin {
namespace {

using SdkTest = M_SDK::Test;
using TestButton = std::pair<const char*, void (*)()>;

/// The SDK layer's services one by one: ads, notifications, the web view and the trackers.
class DevelopeButtonRegister_SdkTest final : public DevelopeButtonRegister {
public:
    // The order of the calls is the order in which the entries are added: the result first, then
    // the start button, then the single services.
    void Init() override {
        // Passes a callback and not a finished string, so the text is read when the callback runs.
        // A string built here would keep the value m_Text had during Init.
        AddLabel("结果", [] { return Format(ToLanguage("结果:{0}"), SdkTest::m_Text); });
        AddDelegateButton("开始测试", [] { SdkTest::Init(); });
        // The size is written out and has to follow the list: one entry too many does not compile,
        // while one too few leaves a pair of null pointers at the end. The last entry's lambda
        // captures nothing, which is what lets it convert to a plain function pointer.
        static constexpr std::array<TestButton, 19> kButtons{{
            {"显示横幅广告", &SdkTest::Btn_ShowBanner},
            {"隐藏横幅广告", &SdkTest::Btn_HideBanner},
            {"插页广告", &SdkTest::Btn_ShowInter},
            {"显示方块广告", &SdkTest::Btn_ShowCubeAd},
            {"隐藏方块广告", &SdkTest::Btn_HideCubeAd},
            {"激励视频", &SdkTest::Btn_ShowRewardAd},
            {"第二网络激励视频", &SdkTest::Btn_VungleRewardAd},
            {"显示信息流广告", &SdkTest::Btn_ShowFeedAd},
            {"隐藏信息流广告", &SdkTest::Btn_HideFeedAd},
            {"通知是否打开", &SdkTest::Btn_IsNotificationOpen},
            {"打开通知设置", &SdkTest::Btn_OpenNotificationSetting},
            {"初始化行为统计", &SdkTest::Btn_InitBDTrack},
            {"登录事件", &SdkTest::Btn_loginEvent},
            {"升级事件", &SdkTest::Btn_updateLevelEvent},
            {"任务事件", &SdkTest::Btn_questEvent},
            {"结算事件", &SdkTest::Btn_checkoutEvent},
            {"购买事件", &SdkTest::Btn_purchaseEvent},
            {"自定义事件", &SdkTest::Btn_EventV3},
            {"打开网页", [] { SdkTest::ShowWeb("https://www.example.com"); }},
        }};
        // Captions are string literals and actions are plain functions, so nothing handed over
        // here depends on the lifetime of the loop.
        for (const auto& [caption, action] : kButtons)
            AddDelegateButton(caption, action);
        // Reports count from 0, in the caption as in the argument: with 3 reports the captions end
        // in 0, 1 and 2. The number is captured by value because the loop variable does not
        // outlive Init.
        for (int report = 0; report < SdkTest::kTrackReports; ++report)
            AddDelegateButton(Format("转化上报/上报{0}", report),
                              [report] { SdkTest::Btn_GDTActionTrack(report); });
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "测试/SDK测试"; }
};

/// The cloud save, on the test account.
class DevelopeButtonRegister_CosTest final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddLabel("结果", [] { return Format(ToLanguage("结果:{0}"), CosTest::m_Text); });
        // The cloud save starts only when asked: a game that never asked for it must not meet it here.
        AddDelegateButton("开始测试", &CosTest::Start);
        // These actions take no arguments, so a further request needs only a new row and a
        // matching array size.
        static constexpr std::array<TestButton, 4> kButtons{{
            {"查询云存档", &CosTest::Btn_HeadData},
            {"上传存档", &CosTest::Btn_PutData},
            {"上传日志", &CosTest::Btn_PutLog},
            {"下载存档", &CosTest::Btn_GetData},
        }};
        for (const auto& [caption, action] : kButtons)
            AddDelegateButton(caption, action);
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "云存档测试"; }
};

/// The real-name service: its test suite's cases and its ordinary endpoints.
class DevelopeButtonRegister_AuthenticationTest final : public DevelopeButtonRegister {
public:
    void Init() override {
        AddLabel("结果", [] { return Format(ToLanguage("结果:{0}"), AuthenticationTest::m_Text); });
        // The buttons outlive this register, so the typed code lives with them.
        auto testCode = std::make_shared<std::string>();
        // The input writes into the shared string, and each test case holds its own pointer to the
        // same one. A case therefore runs with the code as it stands at the press, which is an
        // empty string until something has been typed.
        AddInput("测试码", [testCode](const std::string& code) { *testCode = code; });
        using Case = void (*)(const std::string&);
        // The position in this array gives a case its number on the page, so the order matters.
        static constexpr std::array<Case, 8> kCases{
            &AuthenticationTest::testcase01, &AuthenticationTest::testcase02, &AuthenticationTest::testcase03,
            &AuthenticationTest::testcase04, &AuthenticationTest::testcase05, &AuthenticationTest::testcase06,
            &AuthenticationTest::testcase07, &AuthenticationTest::testcase08};
        // Captions count from 1 and the array from 0: i = 0 gives "测试用例1" and runs testcase01. The
        // function pointer is copied into the lambda, while the code is read only when the button
        // is pressed.
        for (std::size_t i = 0; i < kCases.size(); ++i)
            AddDelegateButton(Format("测试用例{0}", i + 1), [testCode, run = kCases[i]] { run(*testCode); });
        // Unlike the cases above, these functions take no test code, so they fit the caption and
        // action table used by the other pages.
        static constexpr std::array<TestButton, 4> kOrdinary{{
            {"正式认证", &AuthenticationTest2::GetIdCard},
            {"正式查询", &AuthenticationTest2::QueryIdCard},
            {"正式上线上报", &AuthenticationTest2::LoginReport},
            {"正式下线上报", &AuthenticationTest2::OutReport},
        }};
        for (const auto& [caption, action] : kOrdinary)
            AddDelegateButton(caption, action);
    }
    int index() const override { return 10; }

protected:
    std::string foldRoot() const override { return "测试/实名认证测试"; }
};

} // namespace

// Each page is registered on its own line; a new register class in this file needs one as well.
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_SdkTest)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_CosTest)
REGISTER_DEV_BUTTONS(DevelopeButtonRegister_AuthenticationTest)

} // namespace quorin
