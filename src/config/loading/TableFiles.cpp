/*
 * Gets table contents from Assets: the encoded form by its resource path, the JSON by the bare
 * table name. An unknown data asset gives an empty optional, not an error.
 */
#include "config/loading/TableFiles.h"

#include "engine/assets/Assets.h"
#include "engine/base/App.h"

namespace quorin {

std::optional<std::string> TableFiles::ReadEncoded(std::string_view table) const {
    return App::Get<Assets>().ReadResource(EncodedPath(table));
}

std::optional<std::string> TableFiles::ReadText(std::string_view table) const {
    const DataAsset* asset = App::Get<Assets>().FindData(table);
    return asset ? std::optional(asset->text) : std::nullopt;
}

} // namespace quorin
