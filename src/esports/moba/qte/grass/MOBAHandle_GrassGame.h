#pragma once

#include "core/base/GameBase.h"
#include "engine/base/Callback.h"
#include "esports/moba/qte/grass/MOBAQteGrassGameModel.h"

#include <vector>

namespace quorin {

class MOBAQTEHandle_TemplateBackground;
struct MOBAQTEInitArgs;
class GrassGameHPBar;
class MOBAHandle_GrassGame_Grass;

/// The scene of the bush game: five bushes on their anchors, the scout with the ward, and the time bar.
class MOBAHandle_GrassGame : public GameBase {
public:
    void Init(const MOBAQTEInitArgs& args,
              const std::vector<std::shared_ptr<MOBAQteGrassGameModel::Grass>>& grassList,
              Callback<Ref<MOBAHandle_GrassGame_Grass>> onClick);
    void DisInit();
    void SetHideHandle();
    /// The pick is in: the scout cheers or sulks.
    void ShowOutcome(bool isWin);

    GrassGameHPBar& TimeBar() const { return *m_TimeBar; }
    /// The places for the bushes: one is needed for each.
    int GrassAnchorCount() const { return m_GrassParent ? m_GrassParent->ChildCount() : 0; }
    const std::vector<Ref<MOBAHandle_GrassGame_Grass>>& CreatedGrass() const { return m_CreatedGrass; }

private:
    FIELDS(m_Background, m_PlayerHandle, m_TimeBar, m_GrassParent, m_Scout)

    Ref<MOBAQTEHandle_TemplateBackground> m_Background;
    void OnDestroy() override;

    std::vector<Ref<Node>> m_PlayerHandle;
    Ref<GrassGameHPBar> m_TimeBar;
    Ref<Node> m_GrassParent;
    Ref<Node> m_Scout;
    std::vector<Ref<MOBAHandle_GrassGame_Grass>> m_CreatedGrass;
};

} // namespace quorin
