#pragma once

#include "core/base/IManager.h"
#include "core/base/Singleton.h"
#include "core/language/LanguageText.h"
#include "engine/text/Translator.h"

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
class LanguageManager : public Singleton<LanguageManager>, public IManager, public Translator {
public:
    /// Settles on Chinese unless a language was set before.
    void Init() override;

    /// Merges one table. Of two rows with one id the later wins, with a warning.
    void AddLanguage(std::vector<LanguageText> rows);

    /// An id without a row comes back as it is, since a Chinese literal is its own id. One that is plainly
    /// a symbol, like "UI_Shop_Title", is also logged as an error, once.
    std::string GetText(std::string_view id) const { return GetText(id, Language); }
    std::string GetText(std::string_view id, MultiLanguageType language) const;
    bool HasText(std::string_view id) const;

    /// One column of a row. An empty one stays empty: there is no falling back on another language.
    const std::string& Get(const LanguageText& row, std::optional<MultiLanguageType> language = {}) const;
    /// Fills in the player's name for "<username>" and a line break for "</n>".
    static std::string ReplaceHTMLMarks(std::string text);

    /// The player's name has changed: labels that show it look their text up again.
    void NoteNameChanged() { ++m_Revision; }
    /// Announces itself with `MEventType::OnLanguageChanged_NoArgs`.
    void ChangeLanguage(MultiLanguageType language);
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
    void OnSingletonInit() override;
    void ReportIfSymbolic(std::string_view missingId) const;
    void NoteIfUntranslated(std::string_view id, const LanguageText* row, MultiLanguageType language) const;
    bool IsChineseSource(std::string_view text, MultiLanguageType language) const;
    /// Labels that code filled in `before` take the same words in the language now chosen.
    void RetranslateLabels(MultiLanguageType before) const;

    std::map<std::string, LanguageText, std::less<>> LanguageData_;
    mutable std::set<std::string, std::less<>> m_ReportedIds;
    mutable std::set<std::string, std::less<>> m_Untranslated;
    /// Each row's Chinese, as shown, to the row's id.
    std::map<std::string, std::string, std::less<>> m_ChineseSources;
    int m_Revision = 0;
};

} // namespace quorin
