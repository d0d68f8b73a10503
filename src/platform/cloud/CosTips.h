#pragma once

#include <string>

/// The wait indicator of a cloud operation.
namespace quorin::CosTips {

enum class Step { Time = 1, Keys = 2, Storage = 3 };

void ShowLoading(Step step, bool show);
void HideLoading();

} // namespace quorin::CosTips

namespace quorin::CosAnalytics {

/// Reports a failure, unless there is nothing to say about it.
void CosExc(const std::string& key, const std::string& value);

} // namespace quorin::CosAnalytics
