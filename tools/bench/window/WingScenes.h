#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace quorin {

/// The busy scene of each wing that the window bench measures beside the hall, in the order it measures them.
std::span<const std::string_view> WingSubjects();
/// Whether a walk from the hall leads to the subject: each wing's, and the street's, which only `--subject`
/// runs.
bool HasWalk(std::string_view subject);

/// A player who has every wing open, saved in `data`: the rich game of the random-play tests, whose script
/// lies in the source tree, with the VIP room's game of the day drawn as the paper archer.
void FurnishWings(const std::filesystem::path& data);

/// The player's taps from the open hall to a wing's scene, one frame at a time, in the real window.
class WingWalk {
public:
    explicit WingWalk(std::string_view subject);

    /// Called after each frame of the game once the hall is open. True once the scene stands as the player
    /// left it; false while the walk goes on. Throws when a step waits too long, naming it.
    bool Step();

private:
    bool StepLine(std::string_view verb, std::string_view argument);

    std::string m_Subject;
    std::string m_Lines;
    std::size_t m_Line = 0;
    int m_Frames = 0;
    int m_FramesShown = 0;
};

} // namespace quorin
