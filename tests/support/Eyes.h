#pragma once

#include "platform/engine/Text.h"

#include <string>
#include <string_view>
#include <vector>

/// Reads the running game's screen.
///
/// An object is named by a path such as "shop/coinsItem/buy": its own name after those of any of its ancestors, in
/// order. Only active objects count, and of several the topmost.
namespace quorvex::eyes {

/// Null when there is none.
SceneObject* TryFind(std::string_view path);
/// Throws when there is none.
SceneObject& Find(std::string_view path);

/// The object is active and its middle is on the screen.
bool Sees(std::string_view path);
/// Some text on the screen reads exactly so.
bool SeesText(std::string_view text);

Rect PlaceOf(std::string_view path);
/// The first active text, or picture, on the object or below it.
const Text& TextOf(std::string_view path);
const Image& ImageOf(std::string_view path);
inline std::string Read(std::string_view path) {
    return TextOf(path).text;
}

/// Every live component of a type, in all scenes.
template <class T>
std::vector<T*> AllLive();

std::vector<SceneObject*> SceneRoots();

template <class T>
std::vector<T*> AllLive() {
    std::vector<T*> live;
    for (const SceneObject* root : SceneRoots())
        for (T* component : root->GetInChildren<T>())
            if (component->IsLive())
                live.push_back(component);
    return live;
}

} // namespace quorvex::eyes
