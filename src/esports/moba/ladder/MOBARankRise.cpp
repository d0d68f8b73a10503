/*
 * Holds a rank gain until the ladder can show it, then plays it as a timed animation that a press
 * ends. PrepareToShowRankRise fills the model, OpenView builds the view from it, and Init runs
 * before PlayAnim so that the texts are in place when the animation starts. Both persons leave the
 * model when the animation completes, which keeps the same rise from playing again at the next
 * opening.
 */
#include "esports/moba/ladder/MOBARankRise.h"

#include "core/audio/MAudioManager.h"
#include "core/language/NumberForms.h"
#include "core/language/ToLanguage.h"
#include "engine/animation/Animator.h"
#include "engine/base/App.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Register.h"
#include "engine/scene/Wait.h"
#include "engine/text/Text.h"
#include "esports/moba/controller/MOBAController.h"
#include "esports/moba/factory/MOBAFactory.h"
#include "guide/manager/GuideManager.h"

#include <utility>

namespace quorin {

REGISTER_COMPONENT(RankRiseViewRect)
REGISTER_COMPONENT(MOBARankRiseView)

namespace {

constexpr const char* kEnterSound = "SoundEffect_MOBA_RankRise_Enter";
constexpr const char* kEnterState = "MOBA_RankRise_Enter";
constexpr const char* kLoopState = "MOBA_RankRise_Loop";

} // namespace

void RankRiseViewRect::Set(const MOBALadderPersonModel& person) {
    m_Name->SetText(person.name);
    m_BattlePoint->SetText(
        Format(ToLanguage("UI_MOBARankRiseView_BattlePoint_Format1"), ShownCount(person.battlePoint)));
    // A person without a portrait leaves the image's present sprite as it is.
    if (!person.headIcon.IsEmpty())
        m_HeadIcon->SetSprite(person.headIcon);
}

void MOBARankRiseView::Init(bool isBestScore, const MOBALadderPersonModel& playerBefore,
                            const MOBALadderPersonModel& enemyToReplace) {
    m_ShowBestScore->SetActive(isBestScore);
    m_Player->Set(playerBefore);
    m_Enemy->Set(enemyToReplace);
    // kUnranked is a marker and not a place, so it is shown in words instead of as a number.
    m_PrevRank->SetText(playerBefore.rank == MOBALadderPersonModel::kUnranked
                            ? ToLanguage("UI_MOBALadderranking_NoRank")
                            : Format(ToLanguage("UI_Rank_Format1"), ShownCount(playerBefore.rank)));
    m_NextRank->SetText(Format(ToLanguage("UI_Rank_Format1"), ShownCount(enemyToReplace.rank)));
}

void MOBARankRiseView::PlayAnim(Callback<> onComplete) {
    StartRoutine(IPlayAnim(std::move(onComplete)));
}

// The callback is taken by value so that it lives in the coroutine's frame across the waits. With
// 4 seconds of entry and 1 of loop, no press is looked at for the first 5 seconds.
Routine MOBARankRiseView::IPlayAnim(Callback<> onComplete) {
    MAudioManager::Instance().PlaySound(kEnterSound);
    m_Anim->PlayFromStart(kEnterState);
    co_await WaitSeconds(kEnterSeconds);
    m_Anim->PlayFromStart(kLoopState);
    co_await WaitSeconds(kLoopSeconds);
    // This asks for the present state, so a press already held when the 5 seconds are over ends
    // the view at once.
    co_await WaitUntil([] { return App::Get<Input>().IsHeld(); });
    // The view goes at the press, but its empty root keeps the release from landing on the ladder below.
    for (const std::shared_ptr<Node>& child : GetNode().Children())
        child->SetActive(false);
    co_await WaitUntil([] { return !App::Get<Input>().IsHeld(); });
    if (onComplete)
        onComplete();
}

void MOBARankRiseViewController::PrepareToShowRankRise(bool isBestRanking, MOBALadderPerson rankingPlayer,
                                                       MOBALadderPerson rankingEnemy) {
    m_Model.isBestRanking = isBestRanking;
    m_Model.rankingPlayer = std::move(rankingPlayer);
    m_Model.rankingEnemy = std::move(rankingEnemy);
}

void MOBARankRiseViewController::OpenView(const Ref<Node>& viewParent, Callback<> onComplete) {
    // The callback still runs during a guide, so the caller's sequence goes on, and the model
    // stays filled.
    if (GuideManager::Instance().IsGuiding()) {
        if (onComplete)
            onComplete();
        return;
    }
    CloseView();
    m_View = MOBAFactory::CreateFromTemplate<MOBARankRiseView>(kTemplate, viewParent);
    if (!m_View || !m_Model.HasRankUpInfo()) {
        if (onComplete)
            onComplete();
        return;
    }
    m_View->Init(m_Model.isBestRanking, *m_Model.rankingPlayer, *m_Model.rankingEnemy);
    m_View->PlayAnim(Callback<>::Unowned([onComplete] {
        MOBARankRiseViewModel& model = MOBARankRiseViewController::Instance().model();
        // Both persons are dropped before onComplete runs, so HasRankUpInfo is already false for
        // whatever the callback does next.
        model.rankingPlayer = nullptr;
        model.rankingEnemy = nullptr;
        if (onComplete)
            onComplete();
    }));
}

void MOBARankRiseViewController::OnSingletonInit() {
    MOBAController::Instance().model().onResetLadderInGame.Add(this, &MOBARankRiseViewController::Clear);
}

void MOBARankRiseViewController::CloseView() {
    if (m_View)
        m_View->GetNode().Destroy();
    m_View = {};
}

} // namespace quorin
