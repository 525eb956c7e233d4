/*
 * Finds objects on the running game's screen by path and reads their text, picture or place.
 * TryFind tries the scene roots in turn and Search goes through each tree; Find turns a miss into
 * an exception, which the reading functions pass on. Sees and SeesText also require the object's
 * centre to lie within the screen.
 */
#include "support/Eyes.h"

#include "platform/engine/Engine.h"

#include <algorithm>
#include <ranges>

namespace quorvex::eyes {
namespace {

// Depth first, with the last child before its earlier siblings. An inactive object hides all below
// it. A matched name is dropped from the path for that subtree alone, and levels between names may
// be left out, so "shop/buy" also finds "shop/coinsItem/buy".
SceneObject* Search(SceneObject& object, std::string_view path) {
    if (!object.IsActive())
        return nullptr;

    const std::size_t slash = path.find('/');
    if (object.name == path.substr(0, slash)) {
        if (slash == std::string_view::npos)
            return &object;
        path.remove_prefix(slash + 1);
    }
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child)
        if (SceneObject* found = Search(**child, path))
            return found;
    return nullptr;
}

bool IsOnScreen(const SceneObject& object) {
    return Rect{{}, Device().graphics.ScreenSize()}.Contains(Engine::Current().scenes.ScreenRect(object).Centre());
}

template <class T>
const T& FirstLive(std::string_view path) {
    for (const T* component : Find(path).GetInChildren<T>())
        if (component->IsLive())
            return *component;
    throw std::runtime_error("nothing to read at " + std::string(path));
}

} // namespace

std::vector<SceneObject*> SceneRoots() {
    std::vector<SceneObject*> roots;
    // Inserting at the front reverses the order of All(), so the last scene is searched first.
    for (const Scenes::Loaded& scene : Engine::Current().scenes.All())
        roots.insert(roots.begin(), scene.root.get());
    return roots;
}

SceneObject* TryFind(std::string_view path) {
    for (SceneObject* root : SceneRoots())
        if (SceneObject* found = Search(*root, path))
            return found;
    return nullptr;
}

SceneObject& Find(std::string_view path) {
    if (SceneObject* found = TryFind(path))
        return *found;
    throw std::runtime_error("the screen shows no " + std::string(path));
}

bool Sees(std::string_view path) {
    const SceneObject* object = TryFind(path);
    return object && IsOnScreen(*object);
}

bool SeesText(std::string_view text) {
    return std::ranges::any_of(AllLive<Text>(),
                               [text](const Text* each) { return each->text == text && IsOnScreen(each->Object()); });
}

Rect PlaceOf(std::string_view path) {
    return Engine::Current().scenes.ScreenRect(Find(path));
}

const Text& TextOf(std::string_view path) {
    return FirstLive<Text>(path);
}

const Image& ImageOf(std::string_view path) {
    return FirstLive<Image>(path);
}

} // namespace quorvex::eyes
