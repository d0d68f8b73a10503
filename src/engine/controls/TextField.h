#pragma once

#include "engine/base/Signal.h"
#include "engine/controls/Pressable.h"

namespace quorin {

class Text;
enum class EditKey;

/// One line that the player types, with the keyboard or an input method. A tap gives it the focus;
/// Enter or a tap elsewhere takes it away. Its label is left-aligned and does not wrap.
class TextField : public Pressable {
public:
    TextField() : Pressable(1) {}

    const std::string& GetText() const { return m_Text; }
    /// Cuts the text to the limit, and raises onChanged if that makes a change.
    void SetText(std::string_view text);
    /// In characters; 0 means none.
    void SetLimit(int limit) { m_Limit = limit; }

    bool HasFocus() const { return m_HasFocus; }
    void SetFocus(bool focus);

    void OnPointerClick(const PointerEvent& event) override;

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onEndEdit;

private:
    FIELDS(m_Label, m_Placeholder, m_Caret, m_Limit)

    void OnBuilt() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Insert(std::string_view typed);
    void Edit(EditKey key);
    void Erase(std::size_t from, std::size_t to);
    void Show();

    Ref<Text> m_Label;
    OptionalRef<Node> m_Placeholder;
    /// A child of the label.
    OptionalRef<Node> m_Caret;
    int m_Limit = 0;

    std::string m_Text;
    /// What the input method has not committed yet. It is shown at the cursor.
    std::string m_Composition;
    /// A byte offset, always between two characters.
    std::size_t m_Cursor = 0;
    bool m_HasFocus = false;
    double m_LastEditTime = 0;
};

} // namespace quorin
