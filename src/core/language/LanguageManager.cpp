/*
 * Looks text ids up in the held tables and switches the held words to another language. A lookup
 * trims the id, takes the row's column for the wanted language and fills in the marks; without a
 * row, the id itself is the answer. `LanguageData_` holds the Chinese and one more column, in the
 * language `m_Held`. `m_Asked` and `m_ChineseSources` are built from `m_Tables` on demand, even by
 * const lookups, so a change of the tables must drop them. Adding a table or changing the language
 * also raises `m_Revision`.
 */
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
    // The search for an underscore comes first, so `front()` is not reached with an empty id.
    // "UI_Shop_Title" passes, "2_Shop" fails on its first character and "a_b c" on the blank.
    return id.find('_') != std::string_view::npos && IsAsciiLetter(id.front()) &&
           std::ranges::all_of(id, isWordCharacter);
}

} // namespace

void LanguageManager::OnSingletonInit() {
    // The pointer shares the ownership of what `Pin()` returns but points at this object as a
    // `Translator`.
    App::Provide<Translator>(std::shared_ptr<Translator>(Pin(), this));
}

void LanguageManager::Init() {
    if (Language == MultiLanguageType::None)
        Language = MultiLanguageType::Chinese;
}

void LanguageManager::AddTable(TextTable table) {
    // Only a table added to an empty store settles `m_Held`. Later ones are read in that same
    // language, so that one `m_Held` describes each row's `Shown`.
    if (LanguageData_.empty())
        m_Held = IsChineseColumn(Language) ? MultiLanguageType::Chinese : Language;
    for (LanguageText& row : table(m_Held)) {
        const auto [entry, isNew] = LanguageData_.try_emplace(row.ID);
        // The warning quotes the earlier Chinese, so it has to come before the assignments below
        // overwrite it.
        if (!isNew) {
            LLog::w(kLanguageTag, Format("发现重复多语言ID={0},即将忽略已有内容:{1},希望替换为:{2}", row.ID,
                                         entry->second.Chinese, row.Chinese));
        }
        // With Chinese held, `ColumnOf` would hand out `row.Chinese` itself, and moving it here
        // would leave nothing for the next line. `Shown` stays empty then, as `Column` answers
        // from `Chinese`.
        entry->second.Shown = IsChineseColumn(m_Held) ? std::string() : std::move(ColumnOf(row, m_Held));
        entry->second.Chinese = std::move(row.Chinese);
    }
    m_Tables.push_back(std::move(table));
    // Both lookups were built without this table; they are read anew when next needed.
    m_Asked.reset();
    m_ChineseSources.reset();
    ++m_Revision;
}

void LanguageManager::AddLanguage(std::vector<LanguageText> rows) {
    // The lambda is not mutable, so each call returns a copy and the rows remain for the next
    // reading.
    AddTable([rows = std::move(rows)](MultiLanguageType) { return rows; });
}

LanguageManager::Rows LanguageManager::ReadTables(MultiLanguageType language) const {
    Rows merged;
    for (const TextTable& table : m_Tables) {
        for (LanguageText& row : table(language)) {
            // A later row replaces the words of an earlier one with the same id, even by empty
            // ones, as in `AddTable`. `ID` and the columns not asked for stay empty; the map's key
            // carries the id.
            LanguageText& kept = merged[row.ID];
            kept.Chinese = std::move(row.Chinese);
            // For a Chinese column this would assign from the `row.Chinese` just moved away and
            // spoil the words kept above.
            if (!IsChineseColumn(language))
                ColumnOf(kept, language) = std::move(ColumnOf(row, language));
        }
    }
    return merged;
}

void LanguageManager::Hold(Rows rows, MultiLanguageType language) {
    HeldTexts held;
    for (auto& [id, row] : rows) {
        // `rows` is sorted in the same order, so each id belongs at the end and the hint spares a
        // search.
        held.emplace_hint(held.end(), id,
                          HeldText{std::move(row.Chinese), IsChineseColumn(language)
                                                               ? std::string()
                                                               : std::move(ColumnOf(row, language))});
    }
    LanguageData_ = std::move(held);
    m_Held = IsChineseColumn(language) ? MultiLanguageType::Chinese : language;
    // `m_ChineseSources` can stay, since the tables' Chinese does not depend on the language
    // shown.
    m_Asked.reset();
}

// The reference may point into the held texts or into `m_Asked`. A change of language, or a
// question for yet another one, can leave it dangling, so copy the words to keep them.
const std::string& LanguageManager::Column(const HeldTexts::value_type& text,
                                           MultiLanguageType language) const {
    if (IsChineseColumn(language))
        return text.second.Chinese;
    if (language == m_Held)
        return text.second.Shown;
    // There is room for one asked language. With German shown, asking for French reads the tables
    // once for all ids; asking for Korean next drops the French.
    if (!m_Asked || m_Asked->first != language) {
        m_Asked.emplace(language, std::map<std::string, std::string, std::less<>>());
        for (auto& [id, row] : ReadTables(language))
            m_Asked->second.emplace_hint(m_Asked->second.end(), id, std::move(ColumnOf(row, language)));
    }
    static const std::string kNone;
    const auto found = m_Asked->second.find(text.first);
    return found == m_Asked->second.end() ? kNone : found->second;
}

std::size_t LanguageManager::CountHeldBytes() const {
    // Counts the string object and its capacity; the map nodes around the strings are not in the
    // sum.
    const auto bytesOf = [](const std::string& text) { return sizeof(std::string) + text.capacity(); };
    std::size_t bytes = 0;
    for (const auto& [id, text] : LanguageData_)
        bytes += bytesOf(id) + bytesOf(text.Chinese) + bytesOf(text.Shown);
    const auto addMap = [&](const std::map<std::string, std::string, std::less<>>& texts) {
        for (const auto& [key, text] : texts)
            bytes += bytesOf(key) + bytesOf(text);
    };
    if (m_Asked)
        addMap(m_Asked->second);
    if (m_ChineseSources)
        addMap(*m_ChineseSources);
    return bytes;
}

std::string LanguageManager::GetText(std::string_view id, MultiLanguageType language) const {
    const auto found = LanguageData_.find(Trim(id));
    if (found != LanguageData_.end() && !id.empty()) {
        NoteIfUntranslated(id, &*found, language);
        return ReplaceHTMLMarks(Column(*found, language));
    }
    ReportIfSymbolic(Trim(id));
    NoteIfUntranslated(id, nullptr, language);
    // Goes back untrimmed and with its marks unreplaced, unlike the words of a row.
    return std::string(id);
}

bool LanguageManager::HasText(std::string_view id) const {
    return LanguageData_.contains(Trim(id));
}

// The insertion into `m_ReportedIds` is the last condition, so an id enters the set only when it
// is about to be logged, and a second miss stays silent.
void LanguageManager::ReportIfSymbolic(std::string_view missingId) const {
    // Before the tables are loaded nothing can be said to be missing from them.
    if (!LanguageData_.empty() && IsSymbolicId(missingId) && m_ReportedIds.emplace(missingId).second)
        LLog::e(kLanguageTag, Format("Missing text \"{0}\"", missingId));
}

void LanguageManager::NoteIfUntranslated(std::string_view id, const HeldTexts::value_type* text,
                                         MultiLanguageType language) const {
    if (IsChineseColumn(language) || id.empty())
        return;
    // A row that is empty in Chinese too has nothing to translate and is not noted. Without a row,
    // the id is taken for a literal text.
    if (text ? Column(*text, language).empty() && !text->second.Chinese.empty()
             : IsChineseSource(Trim(id), language))
        m_Untranslated.emplace(Trim(id));
}

bool LanguageManager::IsChineseSource(std::string_view text, MultiLanguageType language) const {
    if (!m_ChineseSources) {
        // Made when first asked for, which a game in Chinese never does. Of rows that share one Chinese,
        // the last in the tables' order is the one.
        m_ChineseSources.emplace();
        for (const TextTable& table : m_Tables)
            for (LanguageText& row : table(MultiLanguageType::Chinese))
                if (!row.Chinese.empty())
                    m_ChineseSources->insert_or_assign(ReplaceAll(row.Chinese, kLineBreakMark, "\n"),
                                                       std::move(row.ID));
    }
    // Words that are the same in both languages, such as "OK", are no missed translation; a
    // differing or empty column is one.
    if (const auto source = m_ChineseSources->find(text); source != m_ChineseSources->end()) {
        const auto row = LanguageData_.find(source->second);
        return row == LanguageData_.end() || Column(*row, language) != text;
    }
    // Japanese writes with Han characters of its own, so there only a Chinese source text betrays itself;
    // the other languages have none, and any Han in them is Chinese that was never looked up.
    return language != MultiLanguageType::Japanese && HasChinese(text);
}

const std::string& LanguageManager::Get(const LanguageText& row,
                                        std::optional<MultiLanguageType> language) const {
    return ColumnOf(row, language.value_or(Language));
}

std::string LanguageManager::ReplaceHTMLMarks(std::string text) {
    // Without a `PlayerNameSource` the mark is replaced by nothing.
    if (text.find(kUserNameMark) != std::string::npos) {
        auto* player = App::Find<PlayerNameSource>();
        text = ReplaceAll(std::move(text), kUserNameMark, player ? player->GetPlayerName() : "");
    }
    return ReplaceAll(std::move(text), kLineBreakMark, "\n");
}

std::string_view LanguageManager::LanguageTag() const {
    const std::string_view code = CodeOf(Language);
    // Comparing codes instead of languages gives one tag to every value that shares the Chinese
    // code.
    return code == CodeOf(MultiLanguageType::Chinese) ? std::string_view("zh-Hans") : code;
}

void LanguageManager::ChangeLanguage(MultiLanguageType language) {
    const MultiLanguageType before = Language;
    // Set before the labels are retranslated, because `RetranslateLabels` takes `Language` as its
    // target.
    Language = language;
    ++m_Revision;
    const MultiLanguageType shown = IsChineseColumn(language) ? MultiLanguageType::Chinese : language;
    // The comparison with `m_Held` catches a `Language` that was assigned directly: `before` may
    // then equal `language` while other texts are still held.
    if (!m_Tables.empty() && (shown != m_Held || before != language)) {
        Rows rows = ReadTables(shown);
        // The labels are matched against the words of the language that they show now.
        if (!IsChineseColumn(before)) {
            // `rows` has only the Chinese and the new column. From German to French, the German is
            // copied out of the held texts, which must happen before `Hold` replaces them.
            for (auto& [id, row] : rows)
                if (const auto held = LanguageData_.find(id); held != LanguageData_.end())
                    ColumnOf(row, before) = Column(*held, before);
        }
        RetranslateLabels(rows, before);
        Hold(std::move(rows), shown);
    }
    // Comes last, so that listeners looking up their texts get the new words. It is sent even when
    // the language stays the same.
    MEventCentre::Broadcast(MEventType::OnLanguageChanged_NoArgs);
}

void LanguageManager::RetranslateLabels(const Rows& rows, MultiLanguageType before) const {
    const Scene* scene = App::Find<Scene>();
    if (!scene || before == Language || before == MultiLanguageType::None || rows.empty())
        return;
    // The written return type keeps this a reference to the row's own string; plain deduction
    // would copy it.
    const auto column = [](const LanguageText& row, MultiLanguageType language) -> const std::string& {
        return ColumnOf(row, language);
    };
    const Retranslation translation(rows, before, Language, column);
    for (const Ref<Text>& label : scene->Root().GetAllInChildren<Text>(Search::All)) {
        // A label with an id follows by itself, and what a player typed is his own.
        const std::string& words = label->GetText();
        if (!label->GetTextId().IsEmpty() || !label->IsRich() || words.empty())
            continue;
        // Words for which no translation is found stay on the label as they are.
        if (const auto translated = translation.Translate(words))
            label->SetText(*translated);
    }
}

} // namespace quorin
