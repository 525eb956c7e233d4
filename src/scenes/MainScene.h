#pragma once

namespace quorvex {

class SceneObject;

/// The scene that holds every manager and every screen.
void BuildMainScene(SceneObject& root);

// Its screens. Each adds its root to the canvas, over those before it.
void AddMenuScreen(SceneObject& canvas);
void AddShopScreen(SceneObject& canvas);
void AddUniversityScreen(SceneObject& canvas);
void AddSettingsScreen(SceneObject& canvas);
void AddAchievementsScreen(SceneObject& canvas);
void AddBonusScreen(SceneObject& canvas);
void AddBlockSummaryScreen(SceneObject& canvas);
void AddQuestionScreens(SceneObject& canvas);
void AddMemoryScreen(SceneObject& canvas);
void AddLetterScreen(SceneObject& canvas);
void AddResultScreens(SceneObject& canvas);
void AddHud(SceneObject& canvas);
void AddAchievementNotice(SceneObject& canvas);
void AddDialogs(SceneObject& canvas);
void AddLoadingScreen(SceneObject& canvas);

} // namespace quorvex
