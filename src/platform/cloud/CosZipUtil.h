#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

/// Packs the save folder for the cloud and restores it from there. The work runs in the background and
/// answers on the main thread. One job at a time: they share their folders.
namespace quorin::CosZipUtil {

inline constexpr std::uintmax_t kMaxArchiveBytes = 1'024'000;

/// Packs the saves as they are once all queued ones are written; with `isLog`, the crash logs too.
/// Answers true when the archive is small enough and unpacks again. No answer before `CosMgr::Init`.
void ZipData(Callback<bool> onZipCallBack, bool isLog = false);

/// Unpacks the downloaded archive and, with `moveData`, puts it in the place of the local saves.
/// After any failure the local saves are as they were.
void UnZipData(Callback<bool> onUnZipCallBack, bool moveData = true);

/// Answers whether the archive unpacks.
void TestZipFile(const std::string& zipPath, Callback<bool> callBack);

} // namespace quorin::CosZipUtil
