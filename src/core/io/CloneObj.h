#pragma once

#include "core/io/JsonUtil.h"

namespace quorin {

/// A copy made through JSON: it holds exactly what saving and loading the record would keep.
template <class T>
std::optional<T> CloneObj(const T& record) {
    try {
        return JsonUtil::FromJson<T>(JsonUtil::ToJson(record));
    } catch (const std::exception& error) {
        LogError("Clone 失败 {0}", error.what());
        return std::nullopt;
    }
}

} // namespace quorin
