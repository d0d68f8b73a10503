#pragma once

#include <string>

/// The system's own busy indicator, shown while an account or a cloud save is being fetched.
namespace quorin::NativeLoadingDialog {

void ShowLoading(const std::string& title = {}, const std::string& msg = {});
void HideLoading();

} // namespace quorin::NativeLoadingDialog
