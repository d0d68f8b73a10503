/*
 * Opens the built screens one after another, in each language and screen shape, and inspects the
 * labels they show. Problems go through Expect, which fails the test for a required language and
 * otherwise only collects a note printed at the end. A second test switches the language while a
 * screen is open and looks for labels left in Chinese. Both tests leave each screen behind before
 * the next one, even when opening it failed.
 */
#include "core/language/LanguageCodes.h"
#include "core/language/LanguageManager.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Text.h"
#include "playtest/PlayFailure.h"
#include "playtest/ScreenSample.h"
#include "support/GameTest.h"
#include "support/Languages.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace quorin {
namespace {

struct ScreenShape {
    const char* name;
    Vec2 size;
};

// The name is appended to the language in the test's name, so the empty one gives the language
// alone. Names must stay distinct and made of letters or digits, as GoogleTest requires of
// parameter names.
constexpr ScreenShape kScreenShapes[] = {{"", {640, 1138}}, {"Tall", {640, 1422}}, {"Pad", {854, 1138}}};

struct DeviceShape {
    LanguageCode language;
    ScreenShape screen;
};

// GoogleTest finds this by its name and namespace and uses it to print the parameter in failure
// messages.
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

/// A word shaped like "UI_Shop_Title": a text id that reached the screen instead of its text.
bool IsTextId(std::string_view word) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isIdCharacter = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    return word.size() > 2 && isLetter(word.front()) && word.find('_') != std::string_view::npos &&
           std::ranges::all_of(word, isIdCharacter);
}

std::vector<std::string> TextIdsIn(const std::string& shown) {
    std::vector<std::string> ids;
    std::string word;
    // The added space ends the last word, which would otherwise never be tested. "Buy
    // UI_Shop_Title" thus yields the one id, and bytes of non-ASCII letters also end a word.
    for (const char c : shown + ' ') {
        const bool isIdCharacter =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (isIdCharacter) {
            word += c;
            continue;
        }
        if (IsTextId(word))
            ids.push_back(word);
        word.clear();
    }
    return ids;
}

/// Set QUORIN_SCREEN to a part of a name to try only those screens. In a language that is still being
/// translated, what overflows or is not yet translated is listed, and fails only once the language is
/// required.
class EveryScreenTest : public GameTest, public testing::WithParamInterface<DeviceShape> {
protected:
    // The options are set in the constructor because GoogleTest runs it before SetUp.
    EveryScreenTest() {
        Options().game.settings.Set("language", GetParam().language.code);
        Options().game.screenSize = GetParam().screen.size;
    }

    // Depends on m_IsRequired, so the test must set that before its first check; until then
    // everything is merely noted.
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
            Expect(!ForeignLetter(label->GetShownText(), GetParam().language.code),
                   node.GetPath() + " shows another language: " + label->GetShownText());
            // In every language, required or not: no translation can mend an id that was never looked up.
            for (const std::string& id : TextIdsIn(label->GetShownText()))
                ADD_FAILURE() << node.GetPath() << " shows the text id " << id;
        }
    }

    void ExpectAllTranslated(const std::string& screen) {
        for (const std::string& id : LanguageManager::Instance().TakeUntranslated())
            Expect(false, screen + " has no " + EnumName(GetParam().language.language) + " for " + id);
    }

    bool m_IsRequired = false;
    std::vector<std::string> m_Notes;
};

TEST_P(EveryScreenTest, OpensWithTextsThatFitAndCloses) {
    m_IsRequired = IsRequiredLanguage(GetParam().language.code);
    const char* only = std::getenv("QUORIN_SCREEN");
    // The result is dropped so that ids gathered before the first screen opens are not blamed on
    // it.
    LanguageManager::Instance().TakeUntranslated();
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        // The filter matches any part of the name and is case-sensitive; without the variable
        // every built screen is tried.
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
        // Stands outside the try block so that it also runs after a failure, when the screen's own
        // Close may have been skipped.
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

/// Opens every screen in Chinese and turns the game to English while it is open: what code filled in,
/// from what the screen was opened with, follows as well as what the templates name by id.
class LanguageChangeTest : public GameTest {};

TEST_F(LanguageChangeTest, EveryOpenScreenFollowsAChangeOfLanguageAtOnce) {
    const char* only = std::getenv("QUORIN_SCREEN");
    for (const std::string& name : ScreenSample::BuiltScreens()) {
        if (only && name.find(only) == std::string::npos)
            continue;
        SCOPED_TRACE(name);
        try {
            // Set again for every screen, since the previous round left the game in English.
            LanguageManager::Instance().ChangeLanguage(MultiLanguageType::Chinese);
            ScreenSample::Open(*this, name);
            const Node& screen = Until(name);
            LanguageManager::Instance().ChangeLanguage(MultiLanguageType::English);
            Wait(0.1);
            std::vector<std::string> stale;
            // Labels that are not active are passed over: only what is on show has to have
            // changed.
            for (const Ref<Text>& label : screen.GetAllInChildren<Text>())
                if (label->GetNode().IsActiveInTree() && HasChinese(label->GetShownText()))
                    stale.push_back(label->GetNode().GetPath() + " still reads " + label->GetShownText());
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
