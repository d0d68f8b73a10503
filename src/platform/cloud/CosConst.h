#pragma once

#include <filesystem>

#include "engine/base/App.h"
#include "engine/storage/DataFolder.h"

/// The cloud save's work files. They lie below the data folder's top level, which a backup packs.
namespace quorin::CosConst {

inline std::filesystem::path SaveFolder() {
    return App::Get<DataFolder>().Persistent();
}

inline std::filesystem::path WorkFolder() {
    return SaveFolder() / "cos_temp";
}

inline std::filesystem::path DownloadedArchive() {
    return WorkFolder() / "get" / "cosdata.zip";
}

inline std::filesystem::path SaveArchive() {
    return WorkFolder() / "put" / "putdata.zip";
}

inline std::filesystem::path LogArchive() {
    return WorkFolder() / "putlog" / "putlog.zip";
}

/// The SDK layer's own files, which stay with the device.
inline std::filesystem::path SdkFolder() {
    return SaveFolder() / "morvane";
}

} // namespace quorin::CosConst
