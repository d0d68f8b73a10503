#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// Where tables are read from: the packed content, unless a test provides something else.
class TableFiles {
public:
    virtual ~TableFiles() = default;

    /// The protobuf encoding, among the resources.
    virtual std::optional<std::string> ReadEncoded(std::string_view table) const;
    /// The JSON text, among the data assets.
    virtual std::optional<std::string> ReadText(std::string_view table) const;

    static std::string EncodedPath(std::string_view table) { return "ProtobufData/" + std::string(table); }
};

} // namespace quorin
