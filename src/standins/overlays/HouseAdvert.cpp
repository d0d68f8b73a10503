#include "standins/overlays/HouseAdvert.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/controls/Button.h"
#include "engine/draw/Image.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"

#include <cmath>

namespace quorin {
namespace {

/// How long the finished advert stays, so that the player sees that it counted.
constexpr float kClosingSeconds = 0.6f;
constexpr float kCheerSeconds = 0.7f;

} // namespace

REGISTER_COMPONENT(HouseAdvert)

void HouseAdvert::Play(Showing showing) {
    App::Get<Assets>().GetTemplate("HouseAdvert").Instantiate().Get<HouseAdvert>()->Begin(std::move(showing));
}

void HouseAdvert::Begin(Showing showing) {
    m_Showing = std::move(showing);
    m_Spots->GetChild(m_Showing.number % m_Spots->ChildCount()).SetActive(true);
    m_Skip->Get<Button>()->onClick.Add(this, &HouseAdvert::Close);
    ShowProgress();

    m_GameTimeScale = FrameClock::Instance().GetTimeScale();
    FrameClock::Instance().SetTimeScale(0);
}

void HouseAdvert::OnUpdate() {
    m_Elapsed += FrameClock::Instance().UnscaledDeltaTime();
    ShowProgress();
    if (m_Elapsed >= m_Showing.seconds + kClosingSeconds)
        Close();
}

void HouseAdvert::OnDestroy() {
    FrameClock::Instance().SetTimeScale(m_GameTimeScale);
}

void HouseAdvert::ShowProgress() {
    m_Progress->SetFill(IsWatched() ? 1 : m_Elapsed / m_Showing.seconds);
    m_Countdown->SetText(IsWatched() ? "0" : Format("{0:.0f}", std::ceil(m_Showing.seconds - m_Elapsed)));
    m_Promise->SetActive(m_Showing.promisesReward && !IsWatched());
    m_Earned->SetActive(m_Showing.promisesReward && IsWatched());
    m_Skip->SetActive(!IsWatched());

    // Clips run on game time, so the fans are wound on by hand.
    for (const Ref<Animator>& fan : m_Spots->GetAllInChildren<Animator>())
        fan->Play("Cheer", Animator::kAnyLayer, std::fmod(m_Elapsed / kCheerSeconds, 1.0f));
}

void HouseAdvert::Close() {
    GetNode().Destroy();
    // A skip and the end can fall into one frame.
    std::exchange(m_Showing.onClosed, nullptr)(IsWatched());
}

} // namespace quorin
