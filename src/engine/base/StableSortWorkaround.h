#pragma once

// The stable sort of libstdc++ 12 calls a function that the same library deprecates, and Clang 19
// warns of it. Included before all else, this silences that one header and no other.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#pragma clang diagnostic pop
