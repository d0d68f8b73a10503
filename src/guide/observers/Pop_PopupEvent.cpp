/*
 * Fills a popup with the topic, text and poster of a config row, and closes it by itself when a
 * tutorial is running. `Opened` starts the check and shows the banner ad; `Closed` undoes both.
 */
#include "guide/observers/Pop_PopupEvent.h"

#include "config/missions/PopupEventCfgs.h"
#include "core/language/ToLanguage.h"
#include "core/timers/TimerManager.h"
#include "engine/draw/Image.h"
#include "engine/scene/Register.h"
#include "engine/text/Text.h"
#include "platform/ads/AdsPlayManager.h"
#include "save/GameDataManager.h"
#include "ui/root/GuideState.h"
#include "ui/tools/GameResources.h"

namespace quorin {

REGISTER_COMPONENT(Pop_PopupEvent)

namespace {

constexpr const char* kPosterTimer = "Pop_PopupEventOpen";
// In seconds, so the popup can stay up for about that long after a tutorial begins.
constexpr float kPosterCheckInterval = 0.3f;

} // namespace

void Pop_PopupEvent::SetID(const std::string& targetID) {
    // Kept even when no row has this id; the popup then goes on showing what it had.
    ReadID_ = targetID;
    const PopupEventCfg* row = GameDataManager::PopupEventCfgs().FindConfig(targetID);
    if (!row)
        return;
    Topic_->SetTextId(TextId(row->Topic));
    Content_->SetTextId(TextId(row->Content1));
    // The poster changes only if its icon can be loaded; otherwise the previous sprite stays.
    if (GameResources::LoadIcon(row->PosterName))
        PosterImage_->SetSprite(SpriteName(row->PosterName));
}

void Pop_PopupEvent::Opened() {
    TimerManager::Instance().AddTimerRepeat(kPosterTimer, kPosterCheckInterval,
                                            {this, &Pop_PopupEvent::CloseIfGuiding});
    AdsPlayManager::Banner().ShowBanner_H5();
}

void Pop_PopupEvent::Closed() {
    TimerManager::Instance().BreakTimer(kPosterTimer);
    AdsPlayManager::Banner().HideBanner_H5();
}

void Pop_PopupEvent::CloseIfGuiding() {
    if (IsOpening() && IsTutorialRunning())
        Close();
}

} // namespace quorin
