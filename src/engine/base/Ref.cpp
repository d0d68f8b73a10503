/*
 * Throws std::logic_error for an empty reference, with the function name from `where`.
 */
#include "engine/base/Ref.h"

#include <stdexcept>
#include <string>

namespace quorin {

void ThrowEmptyRef(const std::source_location& where) {
    throw std::logic_error(std::string("Followed an empty reference: ") + where.function_name());
}

} // namespace quorin
