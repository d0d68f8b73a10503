/*
 * Keeps the logging out of the table template, whose header then needs no log include.
 */
#include "config/BaseCfgs.h"

#include "core/log/LLog.h"
#include "engine/base/TypeName.h"

namespace quorin {

void LogTableNotIndexed(const std::type_info& table) {
    LLog::e(kConfigLogTag, TypeName(table) + " 配置的字典尚未初始化，无法查找");
}

} // namespace quorin
