#pragma once

#include "platform/engine/SceneObject.h"

#include <functional>
#include <map>

namespace quorvex {

/// What the objects of a scene are measured in.
enum class Space {
    /// The camera's world. These scenes are drawn first.
    World,
    /// Logical pixels of the screen.
    Interface,
};

/// A load or an unload under way.
struct SceneOperation {
    bool isDone = false;
};

/// The scenes that the game is built with, and those of them that are loaded side by side.
class Scenes {
public:
    using Builder = std::function<void(SceneObject& root)>;
    using Operation = std::shared_ptr<const SceneOperation>;

    struct Loaded {
        Space space;
        /// Named as the scene is.
        std::unique_ptr<SceneObject> root;
    };

    // The catalogue.
    void Register(const std::string& name, Space space, Builder builder);
    std::vector<std::string> Names() const;

    /// Builds the scene in a coming frame, and is done once its components have run their first frame.
    Operation Load(const std::string& name);
    /// Removes the scene at the end of the frame.
    Operation Unload(const std::string& name);

    /// In drawing order.
    const std::vector<Loaded>& All() const { return loaded; }
    /// Carries the world space of an object's scene onto the screen.
    Transform ToScreen(const SceneObject& object) const;
    /// The upright rectangle that an object takes on the screen.
    Rect ScreenRect(const SceneObject& object) const;

    /// Raised with the scene's name, after it came alive and before its first frame.
    Event<const std::string&> sceneLoaded;

private:
    friend class Engine;
    friend class SceneObject;

    struct Recipe {
        Space space;
        Builder build;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneOperation> operation;
    };

    // The steps that the engine takes in each frame.
    void BuildPending();
    void ReportDone();
    void RemoveDestroyed();
    bool HasWork() const { return !pending.empty() || !finishing.empty() || !doomed.empty(); }

    void Build(const std::string& name);
    void Destroy(SceneObject& object);
    void Remove(SceneObject& object);

    std::map<std::string, Recipe> catalogue;
    std::vector<Loaded> loaded;
    std::vector<PendingLoad> pending;
    std::vector<std::shared_ptr<SceneOperation>> finishing;
    std::vector<SceneObject*> doomed;
};

} // namespace quorvex
