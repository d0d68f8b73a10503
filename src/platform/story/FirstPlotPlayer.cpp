/*
 * Shows the opening story until it has been played to its end: the comic, then the scratch card,
 * each handing on through its onComplete. Show loads the story's bundle and creates the player,
 * Play wires the acts and starts the comic, and OnCardScratched marks the story watched, reports
 * back and clears everything away.
 */
#include "platform/story/FirstPlotPlayer.h"

#include "core/assets/AssetBundleManager.h"
#include "core/audio/MAudioManager.h"
#include "engine/controls/Button.h"
#include "engine/scene/Register.h"
#include "engine/scene/Template.h"
#include "platform/analytics/MStatistics.h"
#include "platform/story/ComicPlayer.h"
#include "platform/story/ComicScratchCardPlayer.h"
#include "save/GameDataManager.h"
#include "save/records/profile/TempUserData.h"

namespace quorin {

REGISTER_COMPONENT(FirstPlotPlayer)

void FirstPlotPlayer::Show(Node& parent, Callback<> endCall) {
    if (HasWatch())
        return endCall();

    const auto play = [parent = Ref<Node>(&parent), endCall] {
        const auto* story =
            AssetBundleManager::Instance().LoadAsset<Template>(kStoryBundle, "FirstPlotPlayer");
        story->Instantiate(parent).Get<FirstPlotPlayer>()->Play(endCall);
    };
    AssetBundleManager::Instance().LoadAssetbundleAsync(kStoryBundle, {&parent, play});
}

// Any stored text counts as watched. TempUserData loads on first use, so the title can ask before
// the other records are loaded.
bool FirstPlotPlayer::HasWatch() {
    return !GameDataManager::TempUserData().Get(WATCH_KEY).empty();
}

void FirstPlotPlayer::MarkWatched() {
    GameDataManager::TempUserData().Set(WATCH_KEY, "1");
}

void FirstPlotPlayer::Play(Callback<> endCall) {
    MStatistics::OnMission_Main_Start(MStatisticsEnum::Main::漫画);
    onClose = std::move(endCall);
    m_PassButton->onClick.Add(this, &FirstPlotPlayer::OnClickPassButton);
    m_ComicPlayer->onComplete = {this, &FirstPlotPlayer::ComicToScratch};
    m_ScratchPlayer->onComplete = {this, &FirstPlotPlayer::OnCardScratched};
    m_ComicPlayer->Play();
    MAudioManager::Instance().PlayBGM("BGM_Comics", kStoryBundle);
}

void FirstPlotPlayer::OnClickPassButton() {
    // Finishing the comic runs its completion, which leads on to the card.
    m_ComicPlayer->Finish();
}

void FirstPlotPlayer::ComicToScratch() {
    MStatistics::OnMission_Main_Complete(MStatisticsEnum::Main::漫画);
    MStatistics::OnMission_Main_Start(MStatisticsEnum::Main::刮刮卡);
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::看完漫画);
    // The pass button goes with the comic, so it cannot skip the card.
    m_PassButton->GetNode().SetActive(false);
    m_ScratchPlayer->Play();
}

void FirstPlotPlayer::OnCardScratched() {
    MStatistics::OnLevel(MStatisticsEnum::TalkingDataLevel::刮完刮刮卡);
    MStatistics::OnMission_Main_Complete(MStatisticsEnum::Main::刮刮卡);
    MStatistics::OnMission_Main_Start(MStatisticsEnum::Main::新手引导);
    // The story sets its mark only here, so a player who quits during the card sees the comic
    // again.
    MarkWatched();
    // Called while this object still holds the callback, and before the bundle goes: for the title
    // it starts that scene's own music, whereas the comic's music comes from the story bundle.
    onClose();
    GetNode().Destroy();
    AssetBundleManager::Instance().Unload(kStoryBundle, true);
}

} // namespace quorin
