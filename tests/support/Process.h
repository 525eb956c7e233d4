#pragma once

#include "support/TemporaryFolder.h"

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

/// Another program, running beside the test. It does not outlive this object, or the test.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    /// Waits for the end and gives the status as a shell would. Nothing for a program that hangs.
    std::optional<int> Finish();
    /// Asks the program to end, and waits for it.
    std::optional<int> Terminate();

    // What it has written so far.
    std::string Output() const;
    std::string Errors() const;

private:
    TemporaryFolder streams;
    pid_t id = 0;
    std::optional<int> status;
};

/// Asks again and again, in real time, and gives up only after longer than the busiest machine could need.
bool Eventually(const std::function<bool()>& holds, std::chrono::milliseconds pause = std::chrono::milliseconds(10));

} // namespace quorvex
