/*
 * Lists the transition styles and, after Null, the transition states in the order they are
 * reported.
 */
#pragma once

#include "engine/base/NamedEnum.h"

namespace quorin {

NAMED_ENUM(TransitionType, Null, Normal, AllNight, Music)

enum class TransitionState {
    Null,
    FadeInStart,
    FadeInComplete,
    WaitFadeOutUpdate,
    FadeOutStart,
    FadeOutComplete
};

} // namespace quorin
