/*
 * Builds short-lived pieces for mini games from templates and hands back their animators.
 */
#include "minigames/framework/MiniGameFactory.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "engine/text/Text.h"

namespace quorin::MiniGameFactory {

namespace {
constexpr float kFloatSeconds = 1;
} // namespace

Ref<Animator> CreateCoins(Node& parent) {
    Node& coin = App::Get<Assets>().GetTemplate("ArcherGame_Coin_Prefab").Instantiate(parent);
    coin.SetScale(1);
    return coin.Get<Animator>();
}

// The text and the animator are both optional, so the result may be empty. The node goes after
// kFloatSeconds either way, so the returned animator is not one to keep.
Ref<Animator> CreateFloatScore(Node& parent, Vec2 at, const std::string& text) {
    Node& score = App::Get<Assets>().GetTemplate("MiniGameScoreFloat").Instantiate(parent);
    score.SetAnchoredPosition(at);
    if (const Ref<Text> label = score.GetInChildren<Text>())
        label->SetText(text);
    const Ref<Animator> animator = score.Get<Animator>();
    if (animator)
        animator->Play("ScoreFloat", 0, 0);
    score.DestroyAfter(kFloatSeconds);
    return animator;
}

} // namespace quorin::MiniGameFactory
