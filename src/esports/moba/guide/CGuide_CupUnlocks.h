#pragma once

#include "guide/manager/BaseGuidePoint.h"

namespace quorin {

struct OnESportsMatchCompleteArgs;

/// The first cup won: the City Open takes the team now. Points at the match button and then at the City
/// Open's entry, and says that winning it opens the ladder.
class CGuide_CityOpen : public BaseGuidePoint {
public:
    static constexpr const char* kFirstCup = "match_1001";
    static constexpr const char* kCityOpen = "match_1002";

private:
    void OnEnable() override;
    void OnMatchComplete(const OnESportsMatchCompleteArgs& args);
    Routine OnStartGuide_Loop() override;
};

} // namespace quorin
