#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "platform/cloud/CosArgs.h"

/// The client of the key service, which trades a credential for temporary storage keys. The credential is
/// the present time and the access path, enciphered with a key that both sides know.
namespace quorin::CosToken {

enum class Access { Get, Put };
using Done = Callback<const std::optional<CosArgs>&>;

/// Answers with `args` completed by keys and object name, or with nothing.
void GetToken(CosArgs args, Access access, Done onAction);

} // namespace quorin::CosToken
