#pragma once

#include "core/ScreenFit.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// The component on the root of a screen. Screens load active; in its first frame one fits the safe area, lets its
/// animation container measure the start pose, and hides until it is wanted.
template <class Self, class Container, class Base = Component>
class Screen : public Base, public ComponentSingleton<Self> {
protected:
    using Base::Base;

    void Start() override {
        this->Object().template Get<SafeAreaFitter>()->ApplySafeArea();
        Container::Instance().NastavAnimZaciatok();
        this->Object().SetActive(false);
    }
};

} // namespace quorvex
