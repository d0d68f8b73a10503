#pragma once

#include "ui/widgets/text/UIDescriptionLines.h"

namespace quorin {

/// What something does now, beside what its next level will do. With only one of the two, that one
/// takes the whole width.
class DoubleEffects : public GameBase {
public:
    void SetTexts(const std::vector<std::string>& current, const std::vector<std::string>& next,
                  int flexAbleRowCount = 0);
    /// The requests' own setters are not used.
    void SetTexts(std::vector<UIDescriptionLinesInfo> current, std::vector<UIDescriptionLinesInfo> next,
                  int flexAbleRowCount = 0);
    void ToggleNextAboutVisible(bool visible);

private:
    FIELDS(AffectCurrent_, AffectNext_, ShowIfHasNextLevel_)

    Ref<UIDescriptionLines> AffectCurrent_;
    Ref<UIDescriptionLines> AffectNext_;
    std::vector<Ref<Node>> ShowIfHasNextLevel_;
};

} // namespace quorin
