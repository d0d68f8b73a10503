#pragma once

#include "characters/special/SpecialCustomer_Overwrite_Template.h"

namespace quorin {

class ParticleEmitter;

/// Strolls about and showers coins on every tap, then leaves by himself.
class SpecialCustomer_Overwrite_TuHao : public SpecialCustomer_Overwrite_Template {
public:
    static constexpr const char* TARGER_ID = "special_cus_2006";
    std::string ID() const override { return TARGER_ID; }

private:
    void OnBorn() override;
    void SetExit() override;
    Routine ILoop();
    Routine IRandMove();

    Ref<ParticleEmitter> m_EmmitEffect;
    bool m_IsTapped = false;
};

} // namespace quorin
