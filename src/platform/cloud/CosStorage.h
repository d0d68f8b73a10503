#pragma once

#include "engine/base/Callback.h"
#include "platform/cloud/CosArgs.h"
#include "platform/cloud/CosRet.h"

/// The storage operations: each fetches temporary keys, then sends one request signed with them.
/// An object's name holds its owner's id, so it stays out of the log.
namespace quorin::CosStorage {

void Head(CosArgs args, Callback<const CosHeadRet&> headAction);
/// Replaces `args.filePath` only with a complete download.
void GetData(CosArgs args, Callback<const CosRet&> getAction);
void PutObject(CosArgs args, Callback<const CosRet&> putAction);

} // namespace quorin::CosStorage
