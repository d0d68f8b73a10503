/*
 * Follows a share from the button on a screen to the player's message afterwards, with a recorder
 * standing in for the phone's share sheet. The Open methods of the fixture bring up one screen
 * each and return the sentence that its share must carry, taken from the language table and from
 * what the game shows or stores. The first test feeds them through a table of cases within one
 * running game, so screens are cleared and counts compared between cases. The second test calls
 * the sheet directly for overlapping shares, and then looks for share buttons on a phone that
 * cannot share.
 */
#include "characters/factories/SubbranchFactory.h"
#include "config/subbranch/ShopManagerCfgs.h"
#include "core/base/ISetData.h"
#include "core/language/ToLanguage.h"
#include "economy/goods/GoodsBagUtility.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/base/Format.h"
#include "hall/hardware/PCRunScoreController.h"
#include "platform/share/ShareSheet.h"
#include "save/GameDataManager.h"
#include "screens/hud/HudTest.h"
#include "standins/native/AnalyticsRecorder.h"
#include "standins/native/ShareSheetRecorder.h"
#include "ui/popups/PopManager.h"
#include "ui/popups/StackPopManager.h"

#include <memory>
#include <optional>

namespace quorin {

namespace {

using Reply = ShareSheetRecorder::Reply;

// The hex escape ends at 89 because P is not a hex digit, so the signature is four bytes long.
constexpr std::string_view kPngSignature = "\x89PNG";

// The length check comes first, so a short picture is never read past its end, and a picture that
// is nothing but the signature fails too. The cast matters where char is signed: the first byte
// would otherwise compare as -119 against 137.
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
    /// A new manager's résumé offers the share once his card is shown.
    std::string OpenNewShopManager() {
        const std::string goods = "itemShopMgr3001";
        SubbranchFactory{}.AddAndShowGetItem({DefaultGoods(goods, 1)});
        Until("StackPop_SubbranchNewShopManagerUnlock");
        Wait(1);
        EXPECT_FALSE(IsShown("ShareButton")) << "before the card";
        Until("StackPop_SubbranchNewShopManagerUnlock/Hint", 6);
        const ShopManagerCfg* manager = GameDataManager::ShopManagerCfgs().GetShopManagerCfgByGoodsID(goods);
        return Format(ToLanguage("Share_NewShopManager_Format1"), ToLanguage(manager->Name));
    }
    /// The PC screens show their share button only once the score has been told.
    std::string OpenUpgrades() {
        GoodsBagUtility::VIP().Add(100);
        Tap("Btn_PCLevelUp");
        Until("Pop_PCLevelUp");
        // This is only the first step of the two PC screens below, which ignore the empty sentence
        // and return their own.
        return {};
    }
    std::string OpenRunScore() {
        OpenUpgrades();
        Tap("Benchmark/Run");
        Until("StackPop_RunScore");
        EXPECT_FALSE(IsShown("ShareButton")) << "while the benchmark runs";
        Until("Body/Buttons/Ranking", 30);
        Wait(2);
        // The score is read after the run has ended, since the sentence has to quote the result
        // that was just told.
        return Format(ToLanguage("Share_RunScore_Format1"), PCRunScoreController::Instance().GetMyScore());
    }
    std::string OpenNewComponent() {
        OpenUpgrades();
        GoodsBagUtility::Chip().Add(10);
        Tap("CPU/Models");
        Until("StackPop_GetNewPcComponent");
        Tap("Row_1/Details");
        Until("StackPop_PcComponentInfo");
        Tap("Buy");
        Until("StackPop_HasGetNewComponentPanel");
        EXPECT_FALSE(IsShown("ShareButton")) << "before the score is told";
        Until("Great", 6);
        return Format(ToLanguage("Share_NewComponent_Format1"), TextOf("Part/Name"));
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
    // The fixture's Open methods are public because a test class derived from ShareTest could not
    // take the address of a protected member by the name ShareTest. New Customer appears twice, so
    // the same screen is seen with both a finished and a cancelled share.
    const Case cases[] = {
        {"ShareButton", &ShareTest::OpenRunScore, "RunScore", Reply::Shares, "Msg_Share_Done"},
        {"ShareButton", &ShareTest::OpenNewComponent, "NewComponent", Reply::Cancels, "Msg_Share_NotDone"},
        {"Btn_Share", &ShareTest::OpenCafeShare, "Cafe", Reply::Shares, "Msg_Share_Done"},
        {"ShareButton", &ShareTest::OpenNewCustomer, "NewCustomer", Reply::Shares, "Msg_Share_Done"},
        {"ShareButton", &ShareTest::OpenNewCustomer, "NewCustomer", Reply::Cancels, "Msg_Share_NotDone"},
        {"ShareButton", &ShareTest::OpenNewShopManager, "NewShopManager", Reply::Shares, "Msg_Share_Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.reply == Reply::Shares ? " shared" : " cancelled"));
        // The reply is chosen before the tap, because the sheet answers on its own once the button
        // opens it.
        Sheet().SetReply(c.reply);
        const std::string sentence = (this->*c.open)();
        // The recorders keep what earlier cases left, so both checks compare with the counts taken
        // here instead of with fixed numbers.
        const std::size_t sharesBefore = Sheet().Shares().size();
        const int eventsBefore = App::Get<AnalyticsRecorder>().Count("Share");

        Tap(c.button);
        // Without a new entry, the reference to the last one would belong to an earlier case or to
        // an empty list, so the test stops here.
        ASSERT_EQ(Sheet().Shares().size(), sharesBefore + 1);
        const ShareSheetRecorder::Shared& shared = Sheet().Shares().back();
        EXPECT_EQ(shared.type, c.type);
        EXPECT_EQ(shared.text, sentence);
        EXPECT_TRUE(IsPng(shared.picture));
        EXPECT_TRUE(App::Get<RecordingAudioOutput>().FindLast("SoundEffect_Share"));

        Sees(ToLanguage(c.message));
        // The comparison adds 1 for a finished share and 0 for a cancelled one, so cancelling must
        // leave no event.
        EXPECT_EQ(App::Get<AnalyticsRecorder>().Count("Share"), eventsBefore + (c.reply == Reply::Shares));
        Play("dismiss");
        // The game goes on into the next case, whose opener may tap buttons of the hall, so the
        // screens of both popup managers are cleared first.
        StackPopManager::Instance().CloseAll();
        PopManager::Instance().ClearProcess(true);
        Wait(2);
    }
}

TEST_F(ShareTest, OneShareAtATimeAndNoneWhereThePhoneCannotShare) {
    ShareSheet& sheet = App::Get<ShareSheet>();
    // An optional tells three states apart: no answer yet, answered no and answered yes. The
    // callbacks share ownership, so a late answer still has somewhere to go.
    auto first = std::make_shared<std::optional<bool>>();
    auto second = std::make_shared<std::optional<bool>>();
    sheet.Share(ShareType::Cafe, "one",
                Callback<bool>::Unowned([first](bool isShared) { *first = isShared; }));
    sheet.Share(ShareType::Cafe, "two",
                Callback<bool>::Unowned([second](bool isShared) { *second = isShared; }));
    // No time has passed since the call, so the refusal must arrive within Share itself, while the
    // first share is still waiting for its answer.
    EXPECT_EQ(*second, false) << "the sheet is still open on the first";
    EXPECT_FALSE(first->has_value());
    Wait(0.1);
    EXPECT_EQ(*first, true);
    // The refused share must not have reached the phone's sheet at all.
    EXPECT_EQ(Sheet().Shares().size(), 1u);

    Sheet().SetReply(Reply::Missing);
    // The PC screens show their buttons again once the score is told; the share button stays away.
    OpenRunScore();
    EXPECT_FALSE(IsShown("ShareButton"));
    StackPopManager::Instance().CloseAll();
    PopManager::Instance().ClearProcess(true);
    Wait(2);
    OpenNewComponent();
    EXPECT_FALSE(IsShown("ShareButton"));
    StackPopManager::Instance().CloseAll();
    PopManager::Instance().ClearProcess(true);
    Wait(2);
    Tap("Btn_FoldOut");
    // Waiting for the settings button proves that the menu has unfolded; otherwise the missing
    // share button would prove nothing.
    Until("Btn_Settings");
    EXPECT_FALSE(IsShown("Btn_Share"));
    OpenNewCustomer();
    EXPECT_FALSE(IsShown("ShareButton"));
}

} // namespace

} // namespace quorin
