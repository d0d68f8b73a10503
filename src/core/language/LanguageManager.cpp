#include "core/language/LanguageManager.h"

#include "core/events/MEventCentre.h"
#include "core/language/LanguageCodes.h"
#include "core/log/LLog.h"
#include "core/text/Strings.h"
#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <utility>

namespace quorin {
namespace {

constexpr std::string_view kLanguageTag = "多语言";
constexpr std::string_view kUserNameMark = "<username>";
constexpr std::string_view kLineBreakMark = "</n>";

bool IsAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// An identifier with an underscore in it, which no sentence or number is.
bool IsSymbolicId(std::string_view id) {
    const auto isWordCharacter = [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
    };
    return id.find('_') != std::string_view::npos && IsAsciiLetter(id.front()) &&
           std::ranges::all_of(id, isWordCharacter);
}

} // namespace

void LanguageManager::OnSingletonInit() {
    App::Provide<Translator>(std::shared_ptr<Translator>(Pin(), this));
}

void LanguageManager::Init() {
    if (Language == MultiLanguageType::None)
        Language = MultiLanguageType::Chinese;
}

void LanguageManager::AddLanguage(std::vector<LanguageText> rows) {
    for (LanguageText& row : rows) {
        const auto [entry, isNew] = LanguageData_.try_emplace(row.ID);
        if (!isNew) {
            LLog::w(kLanguageTag, Format("发现重复多语言ID={0},即将忽略已有内容:{1},希望替换为:{2}", row.ID,
                                         entry->second.Chinese, row.Chinese));
        }
        entry->second = std::move(row);
    }
    ++m_Revision;
}

std::string LanguageManager::GetText(std::string_view id, MultiLanguageType language) const {
    const auto found = LanguageData_.find(Trim(id));
    if (found != LanguageData_.end() && !id.empty()) {
        NoteIfUntranslated(id, &found->second, language);
        return ReplaceHTMLMarks(Get(found->second, language));
    }
    ReportIfSymbolic(Trim(id));
    NoteIfUntranslated(id, nullptr, language);
    return std::string(id);
}

bool LanguageManager::HasText(std::string_view id) const {
    return LanguageData_.contains(Trim(id));
}

void LanguageManager::ReportIfSymbolic(std::string_view missingId) const {
    // Before the tables are loaded nothing can be said to be missing from them.
    if (!LanguageData_.empty() && IsSymbolicId(missingId) && m_ReportedIds.emplace(missingId).second)
        LLog::e(kLanguageTag, Format("Missing text \"{0}\"", missingId));
}

void LanguageManager::NoteIfUntranslated(std::string_view id, const LanguageText* row,
                                         MultiLanguageType language) const {
    // Every value other than these six shows the Chinese column.
    const bool isChinese = language < MultiLanguageType::English || language > MultiLanguageType::Korean;
    if (isChinese || id.empty())
        return;
    if (row ? Get(*row, language).empty() && !row->Chinese.empty() : HasChinese(id))
        m_Untranslated.emplace(Trim(id));
}

const std::string& LanguageManager::Get(const LanguageText& row,
                                        std::optional<MultiLanguageType> language) const {
    switch (language.value_or(Language)) {
    case MultiLanguageType::English:
        return row.English;
    case MultiLanguageType::German:
        return row.German;
    case MultiLanguageType::Russian:
        return row.Russian;
    case MultiLanguageType::French:
        return row.French;
    case MultiLanguageType::Japanese:
        return row.Japanese;
    case MultiLanguageType::Korean:
        return row.Korean;
    default:
        return row.Chinese;
    }
}

std::string LanguageManager::ReplaceHTMLMarks(std::string text) {
    if (text.find(kUserNameMark) != std::string::npos) {
        auto* player = App::Find<PlayerNameSource>();
        text = ReplaceAll(std::move(text), kUserNameMark, player ? player->GetPlayerName() : "");
    }
    return ReplaceAll(std::move(text), kLineBreakMark, "\n");
}

std::string_view LanguageManager::LanguageTag() const {
    const std::string_view code = CodeOf(Language);
    return code == CodeOf(MultiLanguageType::Chinese) ? std::string_view("zh-Hans") : code;
}

void LanguageManager::ChangeLanguage(MultiLanguageType language) {
    Language = language;
    ++m_Revision;
    MEventCentre::Broadcast(MEventType::OnLanguageChanged_NoArgs);
}

} // namespace quorin
