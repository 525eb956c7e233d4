/*
 * Builds scenes from registered recipes and removes objects, both in steps spread over the frame.
 * `Load` queues a name, `BuildPending` builds it and passes its operation on to `finishing`, and
 * `ReportDone` marks it done. `Destroy` only notes the object in `doomed`; `RemoveDestroyed` frees
 * it later, so code on an object can ask for its own removal and still run to its end.
 */
#include "platform/engine/Scenes.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"

#include <algorithm>

namespace quorvex {

namespace {

// An object counts as within itself, and null is within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

} // namespace

void Scenes::Register(const std::string& name, Space space, Builder builder) {
    catalogue.insert_or_assign(name, Recipe{space, std::move(builder)});
}

std::vector<std::string> Scenes::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : catalogue)
        names.push_back(name);
    return names;
}

Scenes::Operation Scenes::Load(const std::string& name) {
    if (!catalogue.contains(name))
        throw std::invalid_argument("there is no scene named " + name);
    return pending.emplace_back(PendingLoad{name, std::make_shared<SceneOperation>()}).operation;
}

// The operation comes back even if no such scene is loaded, and is then done with the others.
Scenes::Operation Scenes::Unload(const std::string& name) {
    for (const Loaded& scene : loaded)
        if (scene.root->name == name)
            Destroy(*scene.root);
    return finishing.emplace_back(std::make_shared<SceneOperation>());
}

Transform Scenes::ToScreen(const SceneObject& object) const {
    const auto scene = std::ranges::find(loaded, &object.Root(), [](const Loaded& each) { return each.root.get(); });
    // Interface scenes, scenes not loaded and a missing camera all get the identity.
    const bool seenByCamera = scene != loaded.end() && scene->space == Space::World && Camera::skript;
    return seenByCamera ? Camera::skript->WorldToScreen() : Transform{};
}

Rect Scenes::ScreenRect(const SceneObject& object) const {
    return (ToScreen(object) * object.ToWorld()).Apply(object.LocalRect());
}

void Scenes::BuildPending() {
    // A load asked for by a builder or by `Awake` lands in the emptied queue and waits for the
    // next call.
    for (PendingLoad& load : std::exchange(pending, {})) {
        Build(load.name);
        finishing.push_back(std::move(load.operation));
    }
}

void Scenes::Build(const std::string& name) {
    const Recipe& recipe = catalogue.at(name);
    const Vec2 size = recipe.space == Space::Interface ? Device().graphics.ScreenSize() : Vec2{};
    // Keeps `loaded` sorted by space, with a new scene behind its equals: after World, World,
    // Interface, another World goes in third.
    const auto place = std::ranges::upper_bound(loaded, recipe.space, {}, &Loaded::space);
    // The zero pivot puts the root's lower left corner at the origin, so an interface scene spans
    // from there to the screen size.
    auto owned = std::make_unique<SceneObject>(name, Layout{.pivot = {}, .sizeDelta = size});
    SceneObject& root = *loaded.insert(place, Loaded{recipe.space, std::move(owned)})->root;

    recipe.build(root);
    // Every component is woken, even on inactive objects, before `loaded` lets any object count as
    // active.
    for (Component* component : root.GetInChildren<Component>())
        Guarded([component] { component->Awake(); });
    root.loaded = true;
    root.RefreshComponents();
    Guarded([&] { sceneLoaded.Raise(name); });
}

void Scenes::ReportDone() {
    // An unload that was asked for in this very frame has yet to happen.
    if (std::ranges::any_of(doomed, [](const SceneObject* object) { return !object->Parent(); }))
        return;
    for (const auto& operation : std::exchange(finishing, {}))
        operation->isDone = true;
}

void Scenes::Destroy(SceneObject& object) {
    doomed.push_back(&object);
}

void Scenes::RemoveDestroyed() {
    // `Remove` takes its object off the list itself, and disabling components may add more, hence
    // the fresh look each time.
    while (!doomed.empty())
        Remove(*doomed.front());
}

void Scenes::Remove(SceneObject& object) {
    // The order matters: components are refreshed while the tree is whole, then tweens and doomed
    // entries within the branch are dropped while its parent links can still be followed. Freeing
    // comes last.
    object.SetActive(false);

    const auto goesToo = [&object](const SceneObject* other) { return IsWithin(other, object); };
    Engine::Current().tweens.KillIf(goesToo);
    std::erase_if(doomed, goesToo);
    if (SceneObject* parent = object.parent)
        std::erase_if(parent->children, [gone = &object](const auto& child) { return child.get() == gone; });
    else
        std::erase_if(loaded, [gone = &object](const Loaded& scene) { return scene.root.get() == gone; });
}

} // namespace quorvex
