/*
 * Shows one bush and passes on its tap. Init ties the view to a shared model bush, whose isShaking
 * signal drives the marks and the animation from then on. The tap goes out through a callback, and
 * the answer comes back through PlayWhenPlayerClick.
 */
#include "esports/moba/qte/grass/MOBAHandle_GrassGame_Grass.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tweens.h"
#include "ui/buttons/UIButton.h"

namespace quorin {

REGISTER_COMPONENT(MOBAHandle_GrassGame_Grass)

void MOBAHandle_GrassGame_Grass::Init(std::shared_ptr<MOBAQteGrassGameModel::Grass> grass, Vec2 position,
                                      Callback<Ref<MOBAHandle_GrassGame_Grass>> click) {
    // A view that is set up again must leave its former bush first, or that bush would go on
    // driving it.
    if (m_Grass)
        m_Grass->isShaking.onValueChanged.Remove(this, &MOBAHandle_GrassGame_Grass::MDoShaking);
    m_Grass = std::move(grass);
    onClick = std::move(click);
    GetNode().SetPosition(position);
    m_Grass->isShaking.onValueChanged.Add(this, &MOBAHandle_GrassGame_Grass::MDoShaking);
    m_Ward->SetActive(false);
    m_Ambusher->SetActive(false);
    // The signal tells of changes, so the present value is shown once by hand.
    MDoShaking();
}

void MOBAHandle_GrassGame_Grass::OnEnable() {
    GameBase::OnEnable();
    m_Button->onClick.Add(this, &MOBAHandle_GrassGame_Grass::OnClickBush);
}

void MOBAHandle_GrassGame_Grass::OnDisable() {
    m_Button->onClick.Remove(this, &MOBAHandle_GrassGame_Grass::OnClickBush);
    GameBase::OnDisable();
}

void MOBAHandle_GrassGame_Grass::OnDestroy() {
    // The model bush is shared and may outlive this view, so its signal must not keep a handler
    // into it.
    if (m_Grass)
        m_Grass->isShaking.onValueChanged.Remove(this, &MOBAHandle_GrassGame_Grass::MDoShaking);
    GameBase::OnDestroy();
}

void MOBAHandle_GrassGame_Grass::MDoShaking() {
    const bool shaking = m_Grass && m_Grass->isShaking.Get();
    m_ShakeMarks->SetActive(shaking);
    m_Animator->Play(shaking ? "Grass_Shaking" : "Grass_Idle");
}

void MOBAHandle_GrassGame_Grass::OnClickBush() {
    // A bush answers one tap only.
    auto click = std::move(onClick);
    // Emptied before the call, so a tap that arrives during it finds nothing to run. The tap is
    // spent even if the model refuses the pick.
    onClick = {};
    if (click)
        click(Ref<MOBAHandle_GrassGame_Grass>(this));
}

void MOBAHandle_GrassGame_Grass::PlayWhenPlayerClick(bool isChoose, bool isRight) {
    // The two flags are independent: the right pick shows ward and enemy on one bush, a wrong one
    // shows the ward here and the enemy on another.
    if (isChoose) {
        m_Ward->SetActive(true);
        Tweens::PunchScale(*m_Ward, Vec2(0.3f), 0.35f);
    }
    if (isRight) {
        m_Ambusher->SetActive(true);
        m_Ambusher->SetScale(0.2f);
        Tweens::Scale(*m_Ambusher, 1, 0.25f);
        // Caught by the ward, the enemy jumps; missed, it slips away along the field, towards its middle,
        // and never up over the game's strip.
        if (!isChoose) {
            // A bush at local x 120 sends the enemy 40 to the left; one at x 0 or below sends it
            // 40 to the right.
            const float away = GetNode().GetLocalPosition().x > 0 ? -40.0f : 40.0f;
            Tweens::MoveLocal(*m_Ambusher, Vec2(m_Ambusher->GetLocalPosition()) + Vec2(away, 0), 0.8f);
        }
    }
}

} // namespace quorin
