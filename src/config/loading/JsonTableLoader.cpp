/*
 * Turns a table's stored text into JSON and hands its rows to the caller's reader. A missing table
 * throws, while an empty or damaged one gives false, which LoadFromAB turns into an empty result.
 */
#include "config/loading/JsonTableLoader.h"

#include "config/loading/TableError.h"
#include "config/loading/TableFiles.h"
#include "core/io/JsonUtil.h"
#include "engine/base/App.h"
#include "save/files/SLTools.h"
#include "save/files/SecretHelper.h"

#include <cctype>

namespace quorin {

std::string JsonTableLoader::RowsKey(std::string_view table) {
    std::string key(table);
    // The name must not be empty. The cast to unsigned is needed because tolower is undefined for
    // most negative values.
    key.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(key.front())));
    return key;
}

bool JsonTableLoader::ReadRows(std::string_view table, const std::function<void(const Value&)>& read) {
    const auto text = App::Get<TableFiles>().ReadText(table);
    if (!text) {
        LogError("$Load {0} Fail", table);
        // Thrown ahead of the try block, whose handler would otherwise swallow it, since
        // TableError is a runtime_error.
        throw TableError(table, "it is missing");
    }
    if (text->empty())
        return false;

    try {
        // Text that opens with a brace is parsed as it is; anything else is deciphered first.
        const Value document =
            JsonUtil::Parse(text->starts_with('{') ? *text : SecretHelper::AESDecrypt(*text));
        // The reader runs inside the try, so a runtime_error while converting rows also counts as
        // damage.
        read(document.At(RowsKey(table)));
        return true;
    } catch (const std::runtime_error& error) {
        LogWarning("{0}尝试解密失败 {1}", table, error.what());
        SLTools::OnExceptionEvent(Format("存档反序列化错误{0}", table));
        return false;
    }
}

void JsonTableLoader::LogLoadFail(std::string_view rowType) {
    LogError("{0} LoadFail", rowType);
}

} // namespace quorin
