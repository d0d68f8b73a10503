#include "core/language/LanguageManager.h"

#include "core/events/MEventCentre.h"
#include "core/language/LanguageCodes.h"
#include "core/language/Retranslation.h"
#include "core/log/LLog.h"
#include "core/text/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Text.h"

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
        if (!entry->second.Chinese.empty())
            m_ChineseSources.insert_or_assign(ReplaceAll(entry->second.Chinese, kLineBreakMark, "\n"),
                                              entry->first);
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
    if (row ? Get(*row, language).empty() && !row->Chinese.empty() : IsChineseSource(Trim(id), language))
        m_Untranslated.emplace(Trim(id));
}

bool LanguageManager::IsChineseSource(std::string_view text, MultiLanguageType language) const {
    if (const auto source = m_ChineseSources.find(text); source != m_ChineseSources.end()) {
        const auto row = LanguageData_.find(source->second);
        return row == LanguageData_.end() || Get(row->second, language) != text;
    }
    // Japanese writes with Han characters of its own, so there only a Chinese source text betrays itself;
    // the other languages have none, and any Han in them is Chinese that was never looked up.
    return language != MultiLanguageType::Japanese && HasChinese(text);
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
    const MultiLanguageType before = Language;
    Language = language;
    ++m_Revision;
    RetranslateLabels(before);
    MEventCentre::Broadcast(MEventType::OnLanguageChanged_NoArgs);
}

void LanguageManager::RetranslateLabels(MultiLanguageType before) const {
    const Scene* scene = App::Find<Scene>();
    if (!scene || before == Language || before == MultiLanguageType::None || LanguageData_.empty())
        return;
    const auto column = [](const LanguageText& row, MultiLanguageType language) -> const std::string& {
        return LanguageManager::Instance().Get(row, language);
    };
    const Retranslation translation(LanguageData_, before, Language, column);
    for (const Ref<Text>& label : scene->Root().GetAllInChildren<Text>(Search::All)) {
        // A label with an id follows by itself, and what a player typed is his own.
        const std::string& words = label->GetText();
        if (!label->GetTextId().IsEmpty() || !label->IsRich() || words.empty())
            continue;
        if (const auto translated = translation.Translate(words))
            label->SetText(*translated);
    }
}

} // namespace quorin
