#pragma once

#include "screens/hud/FuncButton.h"
#include "subbranch/rules/Subbranch.h"

#include <cstdint>
#include <optional>

namespace quorin {

class Animator;
class Text;

/// The flagship's way to its rival stores. Once the stores bought in the city have earned all they hold, a
/// tip with the amount hangs over it, to be collected on their map.
class FuncButton_Subbranch_EnemyStore : public FuncButton<FuncButton_Subbranch_EnemyStore> {
public:
    void OnClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    FIELDS(m_Anim, m_Tip, m_AmountTxt)

    Routine Tick();
    void MTick();

    Ref<Animator> m_Anim;
    Ref<Node> m_Tip;
    Ref<Text> m_AmountTxt;
    std::optional<SubbranchCity> m_City;
    /// The cap at which the tip shows, read when the button comes up.
    std::int64_t m_Limit = 0;
};

} // namespace quorin
