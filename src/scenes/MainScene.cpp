/*
 * Assembles the main scene under one root: input, managers and camera, then the screens, most of
 * them made by functions from other files. The order of the calls matters twice. Managers are
 * added so that those which supply values come before those which take them, and screens are
 * stacked in the order they are added.
 */
#include "scenes/MainScene.h"

#include "core/AppManagerGO.h"
#include "core/EventManagerGO.h"
#include "core/GameManagerGO.h"
#include "core/JsonAsset.h"
#include "core/NetworkManager.h"
#include "core/Paths.h"
#include "core/RemoteConfigManager.h"
#include "core/SettingsManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "gameplay/board/CameraManagerGO.h"
#include "gameplay/board/CustomTouchTranslate.h"
#include "persistence/DatabaseManager.h"
#include "persistence/DatabaseQuestionManagerGO.h"
#include "persistence/SessionManager.h"
#include "platform/Platform.h"
#include "scenes/BlockScenes.h"
#include "scenes/Theme.h"
#include "services/achievements/AchievementsValidatorGO.h"
#include "services/achievements/GameServicesManager.h"
#include "services/adverts/AdsManager.h"
#include "services/analytics/MobileServicesManagerGO.h"
#include "services/notifications/MobileNotificationManager.h"
#include "services/stats/AnalyticsManager.h"
#include "ui/screens/BackHandlers.h"
#include "ui/screens/Shells.h"
#include "ui/tutorials/TutorialsManager.h"

namespace quorvex {

namespace {

using namespace theme;

// One source for name and size, so that the picture prepared at the start is the same one the
// background asks for.
Picture Backdrop() {
    return {"ui/background", {screenWidth, tallestScreen}};
}

void AddInput(SceneObject& root) {
    SceneObject& hub = root.AddChild("input");
    SceneObject& parts = hub.AddChild("eventSystem");
    parts.Add<EventDispatcher>();
    // The gestures take the input module, so it is created inside the call, before them.
    parts.Add<TouchGestures>(parts.Add<InputModule>());
    hub.Add<EventManagerGO>();
}

/// They wake in this order: the remote values before the first-start values that depend on them.
void AddManagers(SceneObject& root) {
    const std::filesystem::path assets = Paths::StreamingAssetsPath();
    SceneObject& managers = root.AddChild("managers");
    managers.Add<AppManagerGO>();
    managers.Add<RemoteConfigManagerGO>();
    // The languages loaded here are handed to the question manager, so the texts have to come
    // first.
    const auto& texts = managers.Add<UITextManagerGO>(UILanguageSO::LoadAll(assets / "texts"));
    managers.Add<SettingsManagerGO>();
    managers.Add<DatabaseQuestionManagerGO>(assets, texts.languages);
    managers.Add<DatabaseManagerGO>();
    managers.Add<SessionManagerGO>();
    managers.Add<AnalyticsManagerGO>();
    managers.Add<SceneManagerGO>();
    managers.Add<SoundManagerGO>();
    managers.Add<TutorialsManagerGO>();
    managers.Add<GameManagerGO>();

    managers.Add<MobileServicesManagerGO>();
    managers.Add<AdsManagerGO>();
    managers.Add<GameServicesManagerGO>();
    managers.Add<AchievementsValidatorGO>();
    managers.Add<MobileNotificationManagerGO>();
    // `at` throws if a key is missing, so the file has to hold both.
    managers.Add<NetworkManagerGO>(ReadJsonAsset(assets / "connectivity.json", [](const nlohmann::json& file) {
        return NetworkManagerGO::Server{file.at("host"), file.at("expectedAnswer")};
    }));
}

void AddCamera(SceneObject& root) {
    SceneObject& camera = root.AddChild("camera");
    // The camera is given half the screen's height in board units: a height of 2000 at 100 pixels
    // a unit would make it 10.
    camera.Add<CameraManagerGO>(camera.Add<Camera>(ScreenHeight() / 2 / boardPixelsPerUnit));
    camera.Add<CustomTouchTranslate>();
}

void AddBackground(SceneObject& canvas) {
    SceneObject& root = AddScreenRoot(canvas, "background");
    root.Add<Widget>();
    root.Add<UIBGGO>();
    Image& picture = AddPicture(root, Backdrop().name, At({}, Backdrop().size));
    picture.opaque = true;
    root.Add<AnimationsBGCont>(picture);
}

} // namespace

void BuildMainScene(SceneObject& root) {
    // The first frame needs it, and it can be rasterised while the managers read their files.
    Device().graphics.Prepare(Backdrop());
    AddInput(root);
    AddManagers(root);
    AddCamera(root);
    root.AddChild("gameplayBack").Add<GameplayBack>();

    // From here on each call covers the ones before it: the background lies under the other
    // screens, the overlay and the dialogs above the game screens, and the loading screen, added
    // last, over them all.
    AddBackground(root);
    AddMenuScreen(root);
    AddShopScreen(root);
    AddUniversityScreen(root);
    AddSettingsScreen(root);
    AddAchievementsScreen(root);
    AddBonusScreen(root);
    AddBlockSummaryScreen(root);
    AddQuestionScreens(root);
    AddMemoryScreen(root);
    AddLetterScreen(root);
    AddResultScreens(root);
    AddHud(root);
    AddAchievementNotice(root);
    AddDialogs(root);
    AddLoadingScreen(root);
}

} // namespace quorvex
