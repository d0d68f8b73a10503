/*
 * Moves the real pointer and presses real keys by starting xdotool processes, and takes pictures
 * of the window with `import`. FindWindow has to succeed before anything else, since the id it
 * stores goes into the commands. The input methods return at once and leave their process number
 * in m_Busy, so a caller asks IsBusy before it starts the next one. Points are multiplied by the
 * scale on their way into a command.
 */
#pragma once

#include "engine/base/Format.h"
#include "engine/base/Geometry.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The real mouse and keyboard: one xdotool command at a time, beside the game.
class Hands {
public:
    explicit Hands(float scale) : m_Scale(scale) {}

    // WNOHANG keeps the frame loop running while the command works: waiting here would halt the
    // game that has to answer the click.
    bool IsBusy() {
        if (m_Busy == 0)
            return false;
        int status = 0;
        if (waitpid(m_Busy, &status, WNOHANG) == 0)
            return true;
        m_Busy = 0;
        return false;
    }

    /// The game's window, found once it is shown.
    bool FindWindow() {
        if (!m_Window.empty())
            return true;
        FILE* search = popen("xdotool search --onlyvisible --name '^Quorin$' 2>/dev/null | head -n 1", "r");
        char line[64] = {};
        if (search && std::fgets(line, sizeof line, search))
            m_Window = std::string(line, std::strcspn(line, "\n"));
        if (search)
            pclose(search);
        return !m_Window.empty();
    }

    void Click(Vec2 point) { Run(Format("mousemove --window {} {} click 1", m_Window, At(point))); }

    void Hold(Vec2 point, double seconds) {
        Run(Format("mousemove --window {} {} mousedown 1 sleep {} mouseup 1", m_Window, At(point), seconds));
    }

    /// In small steps, as a hand moves, so that the game sees the way between.
    void Drag(Vec2 from, Vec2 to) {
        // Twelve steps of 0.03 seconds: a drag over 340 goes on by about 28 a step, and step 12
        // lands on `to`, where the button stays down for another 0.1 seconds.
        constexpr int kSteps = 12;
        std::string command = Format("mousemove --window {} {} mousedown 1", m_Window, At(from));
        for (int step = 1; step <= kSteps; ++step)
            command += Format(" sleep 0.03 mousemove --window {} {}", m_Window,
                              At(from + (to - from) * (static_cast<float>(step) / kSteps)));
        Run(command + " sleep 0.1 mouseup 1");
    }

    void Key(std::string_view keys) {
        Run(Format("windowfocus --sync {} key --delay 60 {}", m_Window, keys));
    }

    void Type(std::string_view text) {
        Run(Format("windowfocus --sync {} type --delay 90 '{}'", m_Window, text));
    }

    /// A picture of the window as the display shows it.
    void Shoot(const std::filesystem::path& file) const {
        // The process is not put in m_Busy, so a picture and a click can go out in the same move.
        Spawn({"import", "-window", m_Window, file.string()});
    }

private:
    // Cuts off the fraction: with a scale of 0.5, the point (301, 400) becomes "150 200".
    std::string At(Vec2 point) const {
        return Format("{} {}", static_cast<int>(point.x * m_Scale), static_cast<int>(point.y * m_Scale));
    }

    void Run(const std::string& arguments) { m_Busy = Spawn({"sh", "-c", "xdotool " + arguments}); }

    static pid_t Spawn(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // posix_spawnp reads up to a null pointer; the other pointers lead into `arguments`, which
        // outlives the call.
        argv.push_back(nullptr);
        pid_t process = 0;
        if (posix_spawnp(&process, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + arguments.front());
        return process;
    }

    float m_Scale;
    std::string m_Window;
    pid_t m_Busy = 0;
};

} // namespace quorin
