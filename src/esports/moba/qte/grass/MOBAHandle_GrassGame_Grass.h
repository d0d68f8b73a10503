#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"

#include <memory>

namespace quorin {

class Animator;
class UIButton;

/// One bush: it shakes while its model says so, takes one tap, and shows the ward and the enemy at the end.
class MOBAHandle_GrassGame_Grass : public GameBase {
public:
    void Init(std::shared_ptr<MOBAQteGrassGameModel::Grass> grass, Vec2 position,
              Callback<Ref<MOBAHandle_GrassGame_Grass>> onClick);
    void MDoShaking();
    void PlayWhenPlayerClick(bool isChoose, bool isRight);

    int Index() const { return m_Grass ? m_Grass->index : -1; }

private:
    FIELDS(m_Button, m_Animator, m_Ward, m_Ambusher, m_ShakeMarks)

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClickBush();

    Ref<UIButton> m_Button;
    Ref<Animator> m_Animator;
    Ref<Node> m_Ward;
    Ref<Node> m_Ambusher;
    Ref<Node> m_ShakeMarks;
    std::shared_ptr<MOBAQteGrassGameModel::Grass> m_Grass;
    Callback<Ref<MOBAHandle_GrassGame_Grass>> onClick;
};

} // namespace quorin
