#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace quorin {

class Image;
class Text;

/// A bar with a count such as "3/10".
class UIProgressBar : public Component {
public:
    using Formatter = std::function<std::string(float current, float maximum)>;

    /// The count may go past the maximum: "12/10".
    void SetProgress(float cur, float max);
    /// The count stops at the maximum, and is worded by `SetText_`.
    void SetProgress2(float cur, float max);
    /// `progress` is the fill itself, from 0 to 1.
    void SetProgress(float progress, std::string_view text);
    void SetProgress(float cur, float max, std::string_view text);
    /// Leaves the label alone.
    void SetProgress_(float cur, float max);

    /// Without one, only the form that takes a maximum and a text writes the label.
    Formatter SetText_ = FormatCount;

private:
    FIELDS(Text_, FillImage_, InvertFill_)

    static std::string FormatCount(float current, float maximum);
    void Write(std::string_view text);

    OptionalRef<Text> Text_;
    Ref<Image> FillImage_;
    /// Shows what remains instead of what is done.
    bool InvertFill_ = false;
    float Cur_ = 0;
    float Max_ = 0;
};

} // namespace quorin
