#pragma once

#include "characters/special/SpecialCustomer_Overwrite_Template.h"
#include "core/audio/MAudioManager.h"

namespace quorin {

class Node;

/// Harm the hall until the player taps them away, and count as bad guys for the security guard from a few
/// seconds after they came in.
class SpecialCustomer_Troublemaker : public SpecialCustomer_Overwrite_Template {
public:
    bool isBadGuy() const override;

protected:
    /// Shows the tap hint, and takes the taps that send him away from entry 0 of `params`.
    void StartTroubles(const std::vector<std::string>& params);
    void ListenForTaps();
    /// Engine time.
    double m_StartTime = 0;
};

/// Picks up the coins that lie on the floor.
class SpecialCustomer_Overwrite_Thief : public SpecialCustomer_Troublemaker {
public:
    static constexpr const char* THIEF_ID = "special_cus_2001";
    std::string ID() const override { return THIEF_ID; }

private:
    void OnBorn() override;
    void SetExit() override;
    Routine IThiefCoins();

    float moveSpeed = 1;
    /// Seconds; grows while the player is away, so that he does not miss the thief.
    float lifeTime = 20;
    Ref<Node> runawayEffects;
};

/// Begs at occupied PCs, and his smell drives customers out.
class SpecialCustomer_Overwrite_LiuLangHan : public SpecialCustomer_Troublemaker {
public:
    std::string ID() const override { return "special_cus_2004"; }

private:
    void OnBorn() override;
    void SetExit() override;
    Routine ILoop();

    float m_AliveTime = 10;
};

/// Breaks PCs with his magnet, one after another.
class SpecialCustomer_Overwrite_WanCiWang : public SpecialCustomer_Troublemaker {
public:
    std::string ID() const override { return "special_cus_2007"; }

private:
    void OnBorn() override;
    void SetExit() override;
    Routine ILoop();

    int maxBreakCount = 0;
    int remainBreakCount = 0;
    PlayingSound SoundEffect_Explode;
};

} // namespace quorin
