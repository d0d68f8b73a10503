#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "engine/assets/Assets.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Text.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

namespace quorin {
namespace {

struct ScreenShape {
    const char* name;
    Vec2 size;
};

constexpr ScreenShape kScreenShapes[] = {{"", {640, 1138}}, {"Tall", {640, 1422}}, {"Pad", {854, 1138}}};

struct DeviceShape {
    LanguageCode language;
    ScreenShape screen;
};

void PrintTo(const DeviceShape& shape, std::ostream* stream) {
    *stream << EnumName(shape.language.language) << shape.screen.name;
}

std::vector<DeviceShape> AllDeviceShapes() {
    std::vector<DeviceShape> shapes;
    for (const ScreenShape& screen : kScreenShapes)
        for (const LanguageCode& language : kLanguageCodes)
            shapes.push_back({language, screen});
    return shapes;
}

bool IsRequired(std::string_view code) {
    std::istringstream lines(
        App::Get<Assets>().ReadResource(kCompleteLanguagesResource).value_or("zh\nen\n"));
    for (std::string line; std::getline(lines, line);)
        if (line == code)
            return true;
    return false;
}

/// Set QUORIN_SCREEN to a part of a name to try only those screens. In a language that is still being
/// translated, what overflows or is not yet translated is listed, and fails only once the language is
/// required.
class EveryScreenTest : public GameTest, public testing::WithParamInterface<DeviceShape> {
protected:
    EveryScreenTest() {
        Options().game.settings.Set("language", GetParam().language.code);
        Options().game.screenSize = GetParam().screen.size;
    }

    void Expect(bool isFine, const std::string& what) {
        if (isFine)
            return;
        if (m_IsRequired)
            ADD_FAILURE() << what;
        else
            m_Notes.push_back(what);
    }

    void ExpectTextsFit(const Node& screen) {
        for (const Ref<Text>& label : screen.GetAllInChildren<Text>()) {
            const Node& node = label->GetNode();
            Expect(!label->Overflows(), node.GetPath() + " overflows: " + label->GetShownText());
        }
    }

    void ExpectAllTranslated(const std::string& screen) {
        for (const std::string& id : LanguageManager::Instance().TakeUntranslated())
            Expect(false, screen + " shows Chinese for want of a translation of " + id);
    }

    bool m_IsRequired = false;
    std::vector<std::string> m_Notes;
};

TEST_P(EveryScreenTest, OpensWithTextsThatFitAndCloses) {
    m_IsRequired = IsRequired(GetParam().language.code);
    const char* only = std::getenv("QUORIN_SCREEN");
    LanguageManager::Instance().TakeUntranslated();
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if (only && name.find(only) == std::string::npos)
            continue;
        SCOPED_TRACE(name);
        try {
            ScreenSample::Open(*this, name);
            const Node& screen = Until(name);
            ExpectTextsFit(screen);
            ExpectAllTranslated(name);
            ScreenSample::Close(screen);
            Wait(0.2);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        Away(0);
    }
    if (!m_Notes.empty()) {
        std::cout << m_Notes.size() << " things are still to do in " << EnumName(GetParam().language.language)
                  << ":\n";
        for (const std::string& note : m_Notes)
            std::cout << "  " << note << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryScreenTest, testing::ValuesIn(AllDeviceShapes()),
                         [](const auto& shape) {
                             return EnumName(shape.param.language.language) + shape.param.screen.name;
                         });

/// Screens that put their words together in code from what they were opened with, and do not yet set them up
/// again when the language changes. Mend one, and the test tells you to take it off.
const std::set<std::string, std::less<>> kScreensThatKeepTheOldLanguage = {
    "ESportsPlace",
    "Pop_ESports_AreaAndTeamMember",
    "Pop_ESports_Train",
    "Pop_Expatriates",
    "Pop_MOBALadder",
    "Pop_Menu",
    "Pop_NewCusEnter",
    "Pop_PCLevelUp",
    "Pop_SubbranchAddPKHP",
    "Pop_SubbranchAssetsList",
    "Pop_SubbranchDoubleFloorAward",
    "Pop_SubbranchEnemyPKDebris",
    "Pop_SubbranchEnemyStoreMap",
    "Pop_SubbranchFindShopManager",
    "Pop_SubbranchPK",
    "Pop_SubbranchShopManagerInfoList",
    "Pop_SubbranchShopManagerSelectListView",
    "Pop_SubbranchStyleSelectList",
    "Pop_SubbranchUnlockNewCityTip",
    "Pop_SubbranchUnlockNewStorefrontTip",
    "Pop_VipGameLottery",
    "StackPop_BuyFitment",
    "StackPop_BuyFitment2",
    "StackPop_BuyGame",
    "StackPop_Collection",
    "StackPop_ESports_AreaBuild",
    "StackPop_ESports_MemberInfo",
    "StackPop_ESports_Train_SelectMember",
    "StackPop_GetNewPcComponent",
    "StackPop_HasGetNewComponentPanel",
    "StackPop_InBagItem",
    "StackPop_MOBALadderAddTimes",
    "StackPop_MOBALadderOffline",
    "StackPop_MOBARune",
    "StackPop_MOBASeasonBonus",
    "StackPop_MOBASeasonBonusClaim",
    "StackPop_PcComponentInfo",
    "StackPop_StaffInfo",
    "Stack_SubbranchDebrisScrollView",
    "SubbranchClaimPlaceAwardOfflineView",
    "SubbranchFlagshipStoreView",
    "SubbranchMapView",
    "VIPRoom",
    "Window_ArcherGame",
    "Window_FishingGame",
    "Window_JumpingGame",
    "Window_MOBA",
    "Window_StickGame",
    "Window_SubbranchEnemyStoreMapView",
};

/// Opens every screen in Chinese and turns the game to English while it is open.
class LanguageChangeTest : public GameTest {};

TEST_F(LanguageChangeTest, EveryOpenScreenFollowsAChangeOfLanguageAtOnce) {
    const char* only = std::getenv("QUORIN_SCREEN");
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if (only && name.find(only) == std::string::npos)
            continue;
        SCOPED_TRACE(name);
        try {
            LanguageManager::Instance().ChangeLanguage(MultiLanguageType::Chinese);
            ScreenSample::Open(*this, name);
            const Node& screen = Until(name);
            LanguageManager::Instance().ChangeLanguage(MultiLanguageType::English);
            Wait(0.1);
            std::vector<std::string> stale;
            for (const Ref<Text>& label : screen.GetAllInChildren<Text>())
                if (label->GetNode().IsActiveInTree() && HasChinese(label->GetShownText()))
                    stale.push_back(label->GetNode().GetPath() + " still reads " + label->GetShownText());
            if (kScreensThatKeepTheOldLanguage.contains(name))
                EXPECT_FALSE(stale.empty()) << name << " follows the language now: take it off the list";
            else
                EXPECT_THAT(stale, testing::IsEmpty());
            ScreenSample::Close(screen);
            Wait(0.2);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
        }
        Away(0);
    }
}

} // namespace
} // namespace quorin
