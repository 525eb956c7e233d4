/*
 * Checks how a panel is fitted to the screen and how an image is fitted to its frame, each on a
 * bare engine with sizes set by hand.
 */
#include "core/ScreenFit.h"

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Image.h"

#include <gmock/gmock.h>

namespace quorvex {
namespace {

using ScreenFitting = EngineFixture;

TEST_F(ScreenFitting, APanelTakesTheWholeScreenEvenUnderACutOut) {
    device.graphics.screen = {1080, 2340};
    // Only the start of the area differs between the two cases: beginning at 60 reports no
    // cut-out, beginning at 0 reports one.
    device.window.safeArea = {{0, 60}, {1080, 2280}};
    EXPECT_FALSE(SafeAreaManager::Instance().JeNejakyCutout());
    device.window.safeArea = {{}, {1080, 2280}};
    EXPECT_TRUE(SafeAreaManager::Instance().JeNejakyCutout());

    SafeAreaFitter& fitter = Spawn<SafeAreaFitter>("panel");
    fitter.ApplySafeArea();
    EXPECT_EQ(TheEngine().scenes.ScreenRect(fitter.Object()), (Rect{{}, {1080, 2340}}));
}

TEST_F(ScreenFitting, AnImageFitsItsFrameAfreshEachTimeItIsShown) {
    Image& square = Spawn<Image>("image", "square");
    SceneObject frame("frame", {.sizeDelta = {200, 80}});
    FitImageToRect& fit = Spawn<FitImageToRect>("fit", frame, square);
    // A square takes the shorter side of its frame: 80 of 200 by 80, and later 150 of 150 by 400.
    EXPECT_EQ(square.Object().sizeDelta, (Vec2{80, 80}));

    frame.sizeDelta = {150, 400};
    // Hiding and showing the object makes it measure the frame again.
    fit.Object().SetActive(false);
    fit.Object().SetActive(true);
    EXPECT_EQ(square.Object().sizeDelta, (Vec2{150, 150}));
}

} // namespace
} // namespace quorvex
