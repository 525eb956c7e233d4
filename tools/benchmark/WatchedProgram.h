#pragma once

#include "Probe.h"
#include "platform/Time.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace quorvex {

/// The most memory that a process has held at once, in megabytes.
double PeakMemoryOf(pid_t process);

/// A program in a process of its own, with the frame probe in it. It is killed when this goes.
class WatchedProgram {
public:
    explicit WatchedProgram(std::vector<std::string> command);
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    /// Waits for it, and tells how long after the launch it was shown.
    Seconds TimeToFirstFrame() const { return NextFrame().time - launched; }
    /// Waits out the time, and counts the frames shown since they were last asked about.
    int FramesAfter(Seconds time);

    /// Of all its threads.
    Seconds ProcessorTime() const;
    double PeakMemory() const { return PeakMemoryOf(process); }

    /// Has xdotool act on the window, which it knows as %1.
    void Xdotool(const std::string& commands) const;

private:
    bool HasFrameWithin(std::chrono::milliseconds time) const;
    ShownFrame NextFrame() const;

    std::chrono::steady_clock::time_point launched;
    pid_t process = 0;
    int frames = -1;
};

} // namespace quorvex
