#pragma once

#include "engine/base/Callback.h"
#include "engine/base/NamedEnum.h"

#include <filesystem>
#include <string>

namespace quorin {

/// What the player shows to his friends. Each has the sentence "Share_<name>_Format1".
NAMED_ENUM(ShareType, Cafe, NewCustomer, NewComponent, RunScore)

/// The phone's share sheet: a picture of the screen and a sentence go to whichever app the player
/// picks there. Reach it with `App::Get<ShareSheet>()`.
class ShareSheet {
public:
    /// Hears whether the player went through with it.
    using Answer = Callback<bool>;

    ShareSheet();

    /// The phone's side says whether it has a share sheet; without a native side there is none.
    bool IsAvailable() const;
    bool IsSharing() const { return m_IsUnderWay; }
    /// Takes the picture at once, so that it shows the screen of the tap. One share at a time: while
    /// one is under way, another is answered no.
    void Share(ShareType type, const std::string& text, Answer answer);

    /// Where the picture is left for the share sheet to read.
    static std::filesystem::path PictureFile();

private:
    void OnNativeAnswer(const std::string& text);
    /// Tells analytics and the conversion trackers of a completed share.
    static void ShareEvent(ShareType type);

    Answer m_Pending;
    bool m_IsUnderWay = false;
    ShareType m_PendingType = ShareType::Cafe;
};

} // namespace quorin
