#pragma once

#include "config/moba/MOBARuneEnum.h"
#include "core/base/GameBase.h"

#include <string>

namespace quorin {

class Text;
struct MOBAQTEInitArgs;

/// The strip at the top of every quick-time game: how hard it is, and in the ladder both sides' value of
/// the game's rune.
class MOBAQTEHandle_TemplateBackground : public GameBase {
public:
    void InitBackground(const MOBAQTEInitArgs& args);
    /// "Ours: Insight14", as the text ids format it.
    static std::string GetPropery(MOBARuneEnum runeType, bool isPlayer, int count);
    /// 200 at degree 0 and 100 at degree 1, cut toward zero.
    /// What the strip shows at the easiest degree.
    static constexpr int kEasiestPercent = 100;
    static int HardPercent(float releaseDegree01);

private:
    FIELDS(m_HardText, m_LadderPropery, m_PlayerProperty, m_EnemyProperty)

    Ref<Text> m_HardText;
    Ref<Node> m_LadderPropery;
    Ref<Text> m_PlayerProperty;
    Ref<Text> m_EnemyProperty;
};

} // namespace quorin
