#include "core/base/ISetData.h"
#include "core/language/ToLanguage.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/base/Format.h"
#include "platform/share/ShareSheet.h"
#include "screens/hud/HudTest.h"
#include "standins/native/AnalyticsRecorder.h"
#include "standins/native/ShareSheetRecorder.h"
#include "ui/popups/PopManager.h"

#include <memory>
#include <optional>

namespace quorin {

namespace {

using Reply = ShareSheetRecorder::Reply;

constexpr std::string_view kPngSignature = "\x89PNG";

bool IsPng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() > kPngSignature.size() &&
           std::equal(
               kPngSignature.begin(), kPngSignature.end(), bytes.begin(),
               [](char expected, std::uint8_t byte) { return static_cast<std::uint8_t>(expected) == byte; });
}

class ShareTest : public HudTest {
protected:
    ShareSheetRecorder& Sheet() { return App::Get<ShareSheetRecorder>(); }

public:
    /// Opens a screen with a share button and says what its sentence must be.
    std::string OpenCafeShare() {
        Tap("Btn_FoldOut");
        Until("Btn_Share");
        Wait(0.5);
        return Format(ToLanguage("Share_Cafe_Format1"), 1);
    }
    std::string OpenNewCustomer() {
        PopManager::Instance().Open(
            PopName::Pop_NewCusEnter,
            ExcuteOnPopCreate<ISetData>::Unowned([](ISetData& pop) { pop.SetID("cus_1007"); }));
        Until("Pop_NewCusEnter");
        Wait(1);
        const std::string name = TextOf("Board/Name");
        return Format(ToLanguage("Share_NewCustomer_Format1"), name);
    }
};

TEST_F(ShareTest, AShareSendsThePictureOnScreenWithItsSentenceAndTellsThePlayerHowItWent) {
    struct Case {
        const char* button;
        std::string (ShareTest::*open)();
        const char* type;
        Reply reply;
        const char* message;
    };
    const Case cases[] = {
        {"Btn_Share", &ShareTest::OpenCafeShare, "Cafe", Reply::Shares, "Msg_Share_Done"},
        {"ShareButton", &ShareTest::OpenNewCustomer, "NewCustomer", Reply::Shares, "Msg_Share_Done"},
        {"ShareButton", &ShareTest::OpenNewCustomer, "NewCustomer", Reply::Cancels, "Msg_Share_NotDone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.reply == Reply::Shares ? " shared" : " cancelled"));
        Sheet().SetReply(c.reply);
        const std::string sentence = (this->*c.open)();
        const std::size_t sharesBefore = Sheet().Shares().size();
        const int eventsBefore = App::Get<AnalyticsRecorder>().Count("Share");

        Tap(c.button);
        ASSERT_EQ(Sheet().Shares().size(), sharesBefore + 1);
        const ShareSheetRecorder::Shared& shared = Sheet().Shares().back();
        EXPECT_EQ(shared.type, c.type);
        EXPECT_EQ(shared.text, sentence);
        EXPECT_TRUE(IsPng(shared.picture));
        EXPECT_TRUE(App::Get<RecordingAudioOutput>().FindLast("SoundEffect_Share"));

        Sees(ToLanguage(c.message));
        EXPECT_EQ(App::Get<AnalyticsRecorder>().Count("Share"), eventsBefore + (c.reply == Reply::Shares));
        Play("dismiss");
        PopManager::Instance().ClearProcess(true);
        Wait(2);
    }
}

TEST_F(ShareTest, OneShareAtATimeAndNoneWhereThePhoneCannotShare) {
    ShareSheet& sheet = App::Get<ShareSheet>();
    auto first = std::make_shared<std::optional<bool>>();
    auto second = std::make_shared<std::optional<bool>>();
    sheet.Share(ShareType::Cafe, "one",
                Callback<bool>::Unowned([first](bool isShared) { *first = isShared; }));
    sheet.Share(ShareType::Cafe, "two",
                Callback<bool>::Unowned([second](bool isShared) { *second = isShared; }));
    EXPECT_EQ(*second, false) << "the sheet is still open on the first";
    EXPECT_FALSE(first->has_value());
    Wait(0.1);
    EXPECT_EQ(*first, true);
    EXPECT_EQ(Sheet().Shares().size(), 1u);

    Sheet().SetReply(Reply::Missing);
    Tap("Btn_FoldOut");
    Until("Btn_Settings");
    EXPECT_FALSE(IsShown("Btn_Share"));
    OpenNewCustomer();
    EXPECT_FALSE(IsShown("ShareButton"));
}

} // namespace

} // namespace quorin
