/*
 * Shows a banner for one unlocked achievement at a time. ZobrazVizualAchievementu queues the
 * title, ShowNext waits until no window is active, fills in the texts and slides the banner in,
 * and SlideOut drops the title and either hides the banner or starts ShowNext for the next one.
 */
#include "services/achievements/AchievementsValidatorGO.h"

#include "core/GV.h"
#include "core/GameManagerGO.h"
#include "core/SceneManager.h"
#include "core/SoundManager.h"
#include "core/UITextManager.h"
#include "ui/animation/AnimationManager.h"
#include "ui/screens/AchievementyGO.h"

namespace quorvex {

void AchievementsValidatorGO::ZobrazVizualAchievementu(const std::string& achievementConstantName) {
    zoznamAchievementov.push_back(achievementConstantName);
    // The title on screen stays in the queue until its slide-out ends, so a size of one means that
    // nothing else is being shown. A second title arriving meanwhile makes it two and waits for
    // SlideOut to reach it.
    if (zoznamAchievementov.size() == 1) {
        Show(GameManagerGO::AchievementShowerGObj());
        StartRoutine(ShowNext());
    }
}

Routine AchievementsValidatorGO::ShowNext() {
    while (SceneManager::Instance().AreAnyWindowsActive())
        co_await GV::Wait1S;

    const auto achievement = AchievementsData::GetEnumFromAchievementConstat(zoznamAchievementov.front());
    if (const auto* texts = UITextManager::Instance().GetAchievementLanguageData(achievement))
        AchievementsShowerGO::Instance().NastavAchievementsShowerData(texts->achievementName,
                                                                      texts->achievementDescription);
    else
        AchievementsShowerGO::Instance().NastavAchievementsShowerData("", "");

    Sounds().SpecialAbilitySound();
    Transition slideIn{.vypnutEventSystem = false};
    slideIn.onEnd = [this] { After(GV::Wait2S, [this] { SlideOut(); }); };
    Transitions().PlayAchievementsShowerIn(slideIn);
}

void AchievementsValidatorGO::SlideOut() {
    const auto next = [this] {
        zoznamAchievementov.pop_front();
        if (zoznamAchievementov.empty())
            Hide(GameManagerGO::AchievementShowerGObj());
        else
            StartRoutine(ShowNext());
    };
    Transitions().PlayAchievementsShowerOut({.onEnd = next, .vypnutEventSystem = false});
}

} // namespace quorvex
