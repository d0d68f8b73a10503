/*
 * Edits UTF-8 text in m_Text, with m_Cursor as a byte index that moves by whole characters. While
 * the field has focus, OnUpdate passes the frame's events to Insert, Edit and SetFocus, which end
 * in Show to rebuild the label, caret and placeholder. An unfinished composition stays apart in
 * m_Composition: it is drawn at the cursor but is not part of the text that listeners receive.
 */
#include "engine/controls/TextField.h"

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

namespace quorin {

REGISTER_COMPONENT(TextField)

namespace {

bool ContinuesCharacter(char byte) {
    // In UTF-8, bytes of the form 10xxxxxx continue a character and others begin one.
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

std::size_t NextCharacter(std::string_view text, std::size_t at) {
    // For a one-byte letter followed by a two-byte one, the step from 1 passes the continuation
    // byte at 2 and ends at 3, the text's size.
    at = std::min(at + 1, text.size());
    while (at < text.size() && ContinuesCharacter(text[at]))
        ++at;
    return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    // Steps back at least one byte, then on over continuation bytes to the one that begins the
    // character. At 0 it stays.
    while (at > 0 && ContinuesCharacter(text[--at])) {
    }
    return at;
}

/// What fits beside `present` under a limit, without line breaks and other control characters.
std::string Typable(std::string_view typed, std::string_view present, int limit) {
    // The limit counts characters, not bytes, and 0 or less means none. With 3 present and a limit
    // of 5, two more are kept. Control characters are skipped without being counted.
    auto count = std::ranges::count_if(present, [](char byte) { return !ContinuesCharacter(byte); });
    std::string kept;
    for (std::size_t at = 0; at < typed.size() && (limit <= 0 || count < limit);
         at = NextCharacter(typed, at)) {
        if (static_cast<unsigned char>(typed[at]) < ' ')
            continue;
        kept += typed.substr(at, NextCharacter(typed, at) - at);
        ++count;
    }
    return kept;
}

} // namespace

void TextField::SetText(std::string_view text) {
    // Typable builds a new string before m_Text is replaced, so the argument may even be a view of
    // m_Text.
    const std::string before = std::exchange(m_Text, Typable(text, "", m_Limit));
    if (m_Text == before)
        return;
    m_Cursor = m_Text.size();
    Show();
    // Listeners get a copy, since one of them may call SetText while the string is being read.
    onChanged(std::string(m_Text));
}

void TextField::SetFocus(bool focus) {
    // The flag changes before anything is called, so a listener of onEndEdit that drops the focus
    // again does not raise the signal twice.
    if (std::exchange(m_HasFocus, focus) == focus)
        return;
    m_Composition.clear();
    m_Cursor = m_Text.size();
    Show();
    if (focus)
        return;
    App::Get<Input>().EndTextEntry();
    onEndEdit(std::string(m_Text));
}

void TextField::OnPointerClick(const PointerEvent&) {
    SetFocus(IsInteractable());
}

void TextField::OnBuilt() {
    Pressable::OnBuilt();
    m_Label->SetRich(false);
    Show();
}

void TextField::OnUpdate() {
    Input& input = App::Get<Input>();
    for (const InputEvent& event : input.Events()) {
        // Tested for each event, because Enter or a press outside may end the focus midway through
        // the frame.
        if (!m_HasFocus)
            return;
        if (event.kind == InputEvent::Kind::Text) {
            Insert(event.text);
        } else if (event.kind == InputEvent::Kind::Composition) {
            m_Composition = event.text;
            Show();
        } else if (event.kind == InputEvent::Kind::Edit && m_Composition.empty()) {
            // Edit keys leave the text alone while a composition is open.
            Edit(event.key);
        } else if (event.kind == InputEvent::Kind::PointerDown) {
            SetFocus(GetNode().GetWorldRect().Contains(Camera::ScreenToWorld(event.position)));
        }
    }
    if (!m_HasFocus)
        return;
    input.BeginTextEntry(Camera::WorldToScreen(m_Label->GetNode().GetWorldRect().min));
    // Visible for the first half of each second since the last Show, so the caret stays solid
    // during typing.
    if (m_Caret)
        m_Caret->SetActive(std::fmod(FrameClock::Instance().UnscaledTime() - m_LastEditTime, 1.0) < 0.5);
}

void TextField::OnDisable() {
    Pressable::OnDisable();
    SetFocus(false);
}

void TextField::Insert(std::string_view typed) {
    const std::string kept = Typable(typed, m_Text, m_Limit);
    m_Composition.clear();
    m_Text.insert(m_Cursor, kept);
    m_Cursor += kept.size();
    Show();
    if (!kept.empty())
        onChanged(std::string(m_Text));
}

void TextField::Edit(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        return Erase(PreviousCharacter(m_Text, m_Cursor), m_Cursor);
    case EditKey::Delete:
        return Erase(m_Cursor, NextCharacter(m_Text, m_Cursor));
    case EditKey::Enter:
        return SetFocus(false);
    case EditKey::Left:
        m_Cursor = PreviousCharacter(m_Text, m_Cursor);
        break;
    case EditKey::Right:
        m_Cursor = NextCharacter(m_Text, m_Cursor);
        break;
    case EditKey::Home:
        m_Cursor = 0;
        break;
    case EditKey::End:
        m_Cursor = m_Text.size();
        break;
    }
    Show();
}

void TextField::Erase(std::size_t from, std::size_t to) {
    // Happens for Backspace at the start and Delete at the end, which then raise no onChanged.
    if (from == to)
        return;
    m_Text.erase(from, to - from);
    m_Cursor = from;
    Show();
    onChanged(std::string(m_Text));
}

void TextField::Show() {
    m_LastEditTime = FrameClock::Instance().UnscaledTime();
    const std::string beforeCaret = m_Text.substr(0, m_Cursor) + m_Composition;
    if (m_Caret) {
        // The label holds only the text before the caret for a moment, so that its preferred width
        // gives the caret's place. The whole text is set afterwards.
        m_Label->SetText(beforeCaret);
        const Rect& line = m_Label->GetNode().GetRect();
        // Text wider than the label keeps the caret at the right edge.
        const float x = std::min(line.min.x + m_Label->GetPreferredWidth(), line.max.x);
        m_Caret->SetLocalPosition(Vec2(x, m_Caret->GetLocalPosition().y));
        m_Caret->SetActive(m_HasFocus);
    }
    m_Label->SetText(beforeCaret + m_Text.substr(m_Cursor));
    if (m_Placeholder)
        m_Placeholder->SetActive(m_Text.empty() && m_Composition.empty());
}

} // namespace quorin
