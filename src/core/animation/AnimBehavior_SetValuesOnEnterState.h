/*
 * Describes, as data, which animator parameters a state sets on entry. Each kind of parameter has
 * its own list, and OnEnter passes them all to the animator through SetValues.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateScript.h"

namespace quorin {

// SetValues unpacks this by position, so the name has to stay ahead of the value.
template <class T>
struct AnimatorParametersInfo {
    FIELDS(parametersName, setValue)

    std::string parametersName;
    T setValue{};
};
using AnimatorParametersInfo_Bool = AnimatorParametersInfo<bool>;
using AnimatorParametersInfo_Float = AnimatorParametersInfo<float>;
using AnimatorParametersInfo_Int = AnimatorParametersInfo<int>;

// A trigger is raised rather than given a value, so a name is enough.
struct AnimatorParametersInfo_Trigger {
    FIELDS(parametersName)

    std::string parametersName;
};

/// Sets parameters of the animator whenever its state is entered.
class AnimBehavior_SetValuesOnEnterState : public StateScript {
public:
    void OnEnter(Animator& animator) override { SetValues(animator); }
    void SetValues(Animator& animator) const;

private:
    FIELDS(setBoolValues, setFloatValues, setIntValues, setTriggerValues)

    std::vector<AnimatorParametersInfo_Bool> setBoolValues;
    std::vector<AnimatorParametersInfo_Float> setFloatValues;
    std::vector<AnimatorParametersInfo_Int> setIntValues;
    std::vector<AnimatorParametersInfo_Trigger> setTriggerValues;
};

} // namespace quorin
