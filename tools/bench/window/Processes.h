#pragma once

#include <glm/vec2.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quorin::window_bench {

using Stopwatch = std::chrono::steady_clock;

/// Time for a window to come up, and for a change of its state to settle, before measuring.
constexpr double kSettleSeconds = 2;
constexpr int kFramesPerSecond = 60;

/// The steady clock in ns, which every process of the run reads alike.
std::int64_t MonotonicNs();
void Sleep(double seconds);

/// Of all the process's threads: the graphics driver draws on several.
double CpuSeconds();
/// User and system time of another process and all its threads.
double CpuSecondsOf(pid_t process);

int Shell(const std::string& command);
/// Starts a program with its output on a pipe, or on the bench's own output when `output` is null.
pid_t Spawn(const std::vector<std::string>& arguments, FILE** output = nullptr);
void Stop(pid_t process);
std::string SelfProgram();

std::string SizeText(glm::ivec2 size);
glm::ivec2 ParseSize(const std::string& text);

} // namespace quorin::window_bench
