#pragma once

#include "platform/engine/SceneObject.h"
#include "support/Simulation.h"

#include <gmock/gmock.h>

namespace quorvex {

/// A component without behaviour, to start routines on.
struct Puppet : Component {};

/// A running engine with no game in it, and a diary for the test's components to write in.
class EngineFixture : public testing::Test, protected Simulation {
protected:
    EngineFixture() { StartEngine(); }
    ~EngineFixture() override { StopEngine(); }

    /// Loads a scene of one object with one component, and returns the component.
    template <class T = Puppet, class... Args>
    T& Spawn(const std::string& name, Args&&... args) {
        T* spawned = nullptr;
        LoadScene(name, [&](SceneObject& root) { spawned = &root.AddChild(name).Add<T>(args...); });
        return *spawned;
    }

    Action Note(std::string line) {
        return [this, line = std::move(line)] { diary.push_back(line); };
    }
    /// What has been written since it was last read.
    std::vector<std::string> ReadDiary() { return std::exchange(diary, {}); }

    std::vector<std::string> diary;
};

} // namespace quorvex
