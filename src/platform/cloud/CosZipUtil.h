#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Callback.h"

/// Packs the save folder for the cloud and restores it from there. The work runs in the background and
/// answers on the main thread. One job at a time: they share their folders.
namespace quorin::CosZipUtil {

inline constexpr std::uintmax_t kMaxArchiveBytes = 1'024'000;

/// Packs the records' files as they are once all queued ones are written; with `isLog`, the crash logs too.
/// Answers true when the archive is small enough and unpacks again. No answer before `CosMgr::Init`.
void ZipData(Callback<bool> onZipCallBack, bool isLog = false);

/// Unpacks the downloaded archive and, with `moveData`, puts it in the place of the local saves: what
/// the data folder's top level holds but the device's own folders goes, and the archive's files and an
/// empty `Backup` come. Only an archive of records' files, each at most once and at the top, is taken.
/// After any failure the local saves are as they were, and after a kill the next start completes or
/// undoes the restore.
void UnZipData(Callback<bool> onUnZipCallBack, bool moveData = true);

/// Answers whether the archive unpacks.
void TestZipFile(const std::string& zipPath, Callback<bool> callBack);

} // namespace quorin::CosZipUtil
