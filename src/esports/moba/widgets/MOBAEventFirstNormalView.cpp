/*
 * Runs the board as one timed routine: enter animation, typed text, then the buttons, after which
 * clicks count and the completion callback runs. Play stores the text and callback in members and
 * restarts that routine. Presses arrive from the input manager as a flag that the routine polls
 * while typing, and the answers wired by SetButton stay inert until the routine raises the ready
 * flag.
 */
#include "esports/moba/widgets/MOBAEventFirstNormalView.h"

#include "core/audio/MAudioManager.h"
#include "core/input/InputManager.h"
#include "core/log/LLog.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/UIButton.h"

#include <algorithm>
#include <utility>

namespace quorin {

REGISTER_COMPONENT(MOBAEventFirstNormalView)

namespace {

// Letters, not bytes: a Chinese line types as fast as an English one of as many letters.
std::size_t CountLetters(std::string_view text) {
    // In UTF-8 the bytes after a letter's first have the form 10xxxxxx, so they are left out. A
    // Chinese character of three bytes counts as 1.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

} // namespace

void MOBAEventFirstNormalView::OnEnable() {
    InputManager::Instance().onPress.Add(this, &MOBAEventFirstNormalView::OnPress);
}

void MOBAEventFirstNormalView::OnDisable() {
    InputManager::Instance().onPress.Remove(this, &MOBAEventFirstNormalView::OnPress);
}

void MOBAEventFirstNormalView::OnPress(bool isDown) {
    if (isDown)
        m_Pressed = true;
}

void MOBAEventFirstNormalView::Play(const std::string& text, const SpriteName& sprite,
                                    Callback<> onComplete_) {
    // An empty name leaves the picture that is already there.
    if (!sprite.IsEmpty())
        m_Illustraction->SetSprite(sprite);
    onComplete = std::move(onComplete_);
    m_IsReadyForClick = false;
    m_BoradTextToshow = text;
    m_BoardText->SetText({});
    // Without the stop, an earlier board would go on typing into the same text and call back as
    // well.
    m_Board.Stop();
    m_Board = StartRoutine(Board());
}

void MOBAEventFirstNormalView::PlayState(std::string_view state) {
    // A missing animator or state is skipped quietly; the board keeps its pace because it waits by
    // seconds, not by the animation.
    if (m_Animator && m_Animator->IsActiveAndEnabled() && m_Animator->HasState(state))
        m_Animator->Play(state, Animator::kAnyLayer, 0);
}

Routine MOBAEventFirstNormalView::Board() {
    PlayState("MOBA_Normalevent_Enter");
    if (m_BoradTextToshow.empty())
        LLog::e("电竞", "战术文字为空");
    MAudioManager::Instance().PlaySound("SoundEffect_MOBA_QTEevent_Enter");
    co_await WaitSeconds(kEnterSeconds);

    // Thirty letters take 3 seconds at 0.1 each.
    const auto letters = static_cast<float>(CountLetters(m_BoradTextToshow));
    Tween typing = Tweens::Type(*m_BoardText, m_BoradTextToshow, letters * kSecondsPerLetter);
    // A press while the text types shows it whole at once.
    m_Pressed = false;
    // The flag was cleared just above, so a press made during the enter animation does not cut the
    // typing short.
    while (typing.IsActive()) {
        if (std::exchange(m_Pressed, false)) {
            // Killed first, so that the tween cannot write a partial text over the whole one.
            typing.Kill();
            m_BoardText->SetText(m_BoradTextToshow);
            break;
        }
        co_await WaitFrame();
    }
    m_BoardText->SetText(m_BoradTextToshow);

    PlayState("MOBA_NormalEvent_ButtonEnter");
    co_await WaitSeconds(kButtonsSeconds);
    m_IsReadyForClick = true;
    // The copy lets the callback call Play, which replaces the member, while it is itself still
    // running.
    const Callback<> done = onComplete;
    done();
}

Ref<UIButton> MOBAEventFirstNormalView::MGetButtno(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) {
        // A bad index is logged and gives an empty reference, on which SetButton returns without
        // doing anything.
        LLog::e("新电竞战术板", "请求index=" + std::to_string(index) + "按钮，但是只有" +
                                    std::to_string(m_Buttons.size()) + "个按钮");
        return {};
    }
    return m_Buttons[static_cast<std::size_t>(index)];
}

void MOBAEventFirstNormalView::SetButton(int index, const std::string& name, Callback<> onClick) {
    const Ref<UIButton> button = MGetButtno(index);
    if (!button)
        return;
    button->GetNode().SetActive(true);
    if (const Ref<Node> label = button->GetNode().Find("Text"))
        if (const Ref<Text> text = label->Get<Text>())
            text->SetText(name);
    // Readiness is tested at the click, not here, so the answers may be wired while the text is
    // still typing.
    button->onClick.Add(this, [this, onClick] {
        if (m_IsReadyForClick)
            onClick();
    });
}

void MOBAEventFirstNormalView::SetResetAllButton() {
    for (const Ref<UIButton>& button : m_Buttons) {
        button->GetNode().SetActive(false);
        button->onClick.Clear();
    }
}

} // namespace quorin
