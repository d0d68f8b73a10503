#pragma once

#include "core/base/IManager.h"
#include "core/base/Singleton.h"
#include "core/language/LanguageText.h"
#include "engine/text/Translator.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorin {

/// Port: the name that the player gave himself.
class PlayerNameSource {
public:
    virtual ~PlayerNameSource() = default;

    virtual std::string GetPlayerName() = 0;
};

/// Turns text ids into words, for the game's code and, as the engine's `Translator`, for labels.
///
/// Of each text it holds the Chinese, which is also what a text shows when it has no row, and the column of
/// the language shown: a change of language reads the tables again for the new one.
class LanguageManager : public Singleton<LanguageManager>, public IManager, public Translator {
public:
    /// Reads one table's rows, each with its Chinese and at least the column of `language`.
    using TextTable = std::function<std::vector<LanguageText>(MultiLanguageType language)>;

    /// Settles on Chinese unless a language was set before.
    void Init() override;

    /// Merges one table, kept to be read again for another language. Of two rows with one id the later
    /// wins, with a warning.
    void AddTable(TextTable table);
    /// Merges rows given whole, as a table of their own.
    void AddLanguage(std::vector<LanguageText> rows);

    /// An id without a row comes back as it is, since a Chinese literal is its own id. One that is plainly
    /// a symbol, like "UI_Shop_Title", is also logged as an error, once. A language neither shown nor
    /// Chinese is read from the tables when it is asked for.
    std::string GetText(std::string_view id) const { return GetText(id, Language); }
    std::string GetText(std::string_view id, MultiLanguageType language) const;
    bool HasText(std::string_view id) const;

    /// One column of a row. An empty one stays empty: there is no falling back on another language.
    const std::string& Get(const LanguageText& row, std::optional<MultiLanguageType> language = {}) const;
    /// Fills in the player's name for "<username>" and a line break for "</n>".
    static std::string ReplaceHTMLMarks(std::string text);

    /// The player's name has changed: labels that show it look their text up again.
    void NoteNameChanged() { ++m_Revision; }
    /// Reads the new language's texts, then announces itself with `MEventType::OnLanguageChanged_NoArgs`.
    void ChangeLanguage(MultiLanguageType language);
    /// The bytes of the texts held, ids, the Chinese and the lookups kept beside them included.
    std::size_t CountHeldBytes() const;
    /// The language in which the game is published, whichever one is shown.
    static MultiLanguageType GetNowLanguage() { return MultiLanguageType::Chinese; }

    /// The ids looked up in the current language since the last call that showed another language instead:
    /// a row whose column is empty, or a text without a row that is a row's Chinese (or, outside Japanese,
    /// holds Han characters at all).
    std::set<std::string, std::less<>> TakeUntranslated() { return std::exchange(m_Untranslated, {}); }

    std::string Translate(std::string_view id) const override { return GetText(id); }
    int Revision() const override { return m_Revision; }
    std::string_view LanguageTag() const override;

    /// Not stored: every start begins without one.
    MultiLanguageType Language = MultiLanguageType::None;

private:
    /// A text's Chinese, and its words in the language held beside it.
    struct HeldText {
        std::string Chinese;
        std::string Shown;
    };
    using Rows = std::map<std::string, LanguageText, std::less<>>;
    using HeldTexts = std::map<std::string, HeldText, std::less<>>;

    void OnSingletonInit() override;
    /// The tables read for `language`, merged in order.
    Rows ReadTables(MultiLanguageType language) const;
    /// Holds the Chinese and the column of `language` of `rows`.
    void Hold(Rows rows, MultiLanguageType language);
    const std::string& Column(const HeldTexts::value_type& text, MultiLanguageType language) const;
    void ReportIfSymbolic(std::string_view missingId) const;
    void NoteIfUntranslated(std::string_view id, const HeldTexts::value_type* text,
                            MultiLanguageType language) const;
    bool IsChineseSource(std::string_view text, MultiLanguageType language) const;
    /// Labels that code filled in `before` take the same words in the language now chosen, of `rows`.
    void RetranslateLabels(const Rows& rows, MultiLanguageType before) const;

    std::vector<TextTable> m_Tables;
    HeldTexts LanguageData_;
    /// The language of each text's `Shown`.
    MultiLanguageType m_Held = MultiLanguageType::Chinese;
    /// A language neither held nor Chinese that was asked for by name, with its texts.
    mutable std::optional<std::pair<MultiLanguageType, std::map<std::string, std::string, std::less<>>>>
        m_Asked;
    mutable std::set<std::string, std::less<>> m_ReportedIds;
    mutable std::set<std::string, std::less<>> m_Untranslated;
    /// Each row's Chinese, as shown, to the row's id: read when a language other than Chinese first needs it.
    mutable std::optional<std::map<std::string, std::string, std::less<>>> m_ChineseSources;
    int m_Revision = 0;
};

} // namespace quorin
