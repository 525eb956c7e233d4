#pragma once

#include "platform/Event.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace quorvex {

/// Has the running engine call `release` when it ends: after its scenes are gone, and last come, first served.
void ReleaseWithEngine(Action release);

/// The base of a manager with one instance, made on first use and gone with the running engine.
/// A constructor that throws leaves no instance behind, so the next use tries again.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!instance) {
            instance = new T;
            ReleaseWithEngine([] { delete std::exchange(instance, nullptr); });
        }
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance = nullptr;
};

/// The base of a scene component with one instance. The first one added to a scene is it; a later one takes its
/// scene object down with it.
template <class T>
class ComponentSingleton {
public:
    /// The instance, or null while no loaded scene has one.
    static inline T* skript = nullptr;

    static T& Instance() {
        if (!skript)
            throw std::logic_error(std::string("no loaded scene has a ") + typeid(T).name());
        return *skript;
    }

    /// Called by the scene object that `component` was added to; false for a duplicate.
    bool BecomeInstance(T& component) {
        isInstance = !skript;
        if (isInstance)
            skript = &component;
        return isInstance;
    }

protected:
    ComponentSingleton() = default;
    ~ComponentSingleton() {
        if (isInstance)
            skript = nullptr;
    }

private:
    bool isInstance = false;
};

} // namespace quorvex
