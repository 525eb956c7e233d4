#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Singleton.h"

namespace quorvex {

/// Stretches a screen's panel over the area that it may use.
class SafeAreaFitter : public Component {
public:
    void ApplySafeArea();

private:
    void Awake() override;

    Rect safeArea;
};

/// Answers what kind of screen the game runs on. It is laid out as for an Android handset everywhere.
class SafeAreaManager : public Singleton<SafeAreaManager> {
public:
    static constexpr bool JeAndroid = true;
    static constexpr bool JeIOS = false;
    static constexpr bool JeIPhone = false;
    static constexpr bool JeIPhoneX = false;
    static constexpr bool JeIPhoneXR = false;
    static constexpr bool JeIPhoneXS = false;
    static constexpr bool JeIPhoneXSMax = false;
    static constexpr bool JeIPhone11 = false;
    static constexpr bool JeIPhone11Pro = false;
    static constexpr bool JeIPhone11ProMax = false;
    static constexpr bool JeIPhone12Generic = false;
    static constexpr bool JeNeznameIOSZariadenie = false;
    static constexpr bool JeSimulovanyNotchCutoutVEditore = false;
    /// Around a notch the money bar would keep to the middle of the screen.
    static constexpr bool JeIOSNotchCutout = false;

    /// Nothing cuts off the top of the screen.
    bool JeCustomSafeAreaRovnakaAkoScreenArea() const;
    bool JeNejakyCutout() const { return !JeCustomSafeAreaRovnakaAkoScreenArea(); }
};

/// Sizes an image to fit a rectangle without distortion.
class FitImageToRect : public Component {
public:
    FitImageToRect(const SceneObject& rectToFitInto, Image& imgToFit)
        : rectToFitInto(rectToFitInto), imgToFit(imgToFit) {}

    void FitImage();

private:
    void OnEnable() override { FitImage(); }
    void Start() override { FitImage(); }

    const SceneObject& rectToFitInto;
    Image& imgToFit;
};

} // namespace quorvex
