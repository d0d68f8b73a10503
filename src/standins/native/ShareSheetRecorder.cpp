/*
 * Plays the share sheet for the game: a share is recorded with a copy of its picture, then
 * answered with a message that says whether it went through. The reply set on the recorder decides
 * both that answer and whether a sheet is available at all.
 */
#include "standins/native/ShareSheetRecorder.h"

#include "core/native/NativeClasses.h"
#include "core/native/NativeMessages.h"
#include "engine/base/App.h"
#include "standins/native/StandInBridge.h"

#include <fstream>
#include <iterator>

namespace quorin {
namespace {

constexpr std::size_t kRecordedShareLimit = 20;

std::vector<std::uint8_t> ReadPicture(const std::string& path) {
    if (path.empty())
        return {};
    // A file that cannot be opened yields no bytes, just like an empty path.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

void ShareSheetRecorder::Install(StandInBridge& bridge) {
    using NativeClasses::kShareSheet;
    bridge.Define(kShareSheet, "isAvailable", [](const NativeArguments&) {
        return NativeResult::Of(App::Get<ShareSheetRecorder>().m_Reply != Reply::Missing);
    });
    bridge.DefineAction(kShareSheet, "share", [](const NativeArguments& arguments) {
        ShareSheetRecorder& sheet = App::Get<ShareSheetRecorder>();
        // Recorded before the reply is looked at, so a cancelled share is kept too.
        sheet.Record({arguments.at(0), arguments.at(1), ReadPicture(arguments.at(2))});
        App::Get<NativeMessages>().Post("ShareSheet", "ShareCallBack",
                                        NativeResult::Of(sheet.m_Reply == Reply::Shares).text);
    });
}

void ShareSheetRecorder::Record(Shared shared) {
    m_Shares.push_back(std::move(shared));
    // The 21st share pushes out the oldest.
    if (m_Shares.size() > kRecordedShareLimit)
        m_Shares.pop_front();
}

} // namespace quorin
