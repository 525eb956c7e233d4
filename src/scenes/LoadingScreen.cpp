#include "scenes/MainScene.h"
#include "scenes/Theme.h"
#include "ui/screens/LoadingGO.h"

namespace quorvex {

using namespace theme;

void AddLoadingScreen(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "loading");
    root.Add<Widget>();
    root.Add<LoadingGO>();
    // The logo is centred when it leaves, so it is lifted by what it hangs from.
    SceneObject& logo = AddPicture(root.AddChild("hub", At({0, 200}, {})), "brand/logo", At({}, {440, 440})).Object();
    root.Add<AnimationLoadingCont>(logo, AddPicture(root, "brand/name", At({0, -160}, {600, 160})));
}

} // namespace quorvex
