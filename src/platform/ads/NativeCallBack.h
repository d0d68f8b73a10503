#pragma once

namespace quorin::NativeCallBack {

/// Starts passing the store SDK's messages to "NativeCallBack" on to the SDK's event centre.
void Create();

} // namespace quorin::NativeCallBack
