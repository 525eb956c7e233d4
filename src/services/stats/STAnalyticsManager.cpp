/*
 * Each override passes the new count to the base class before asking the validator to evaluate, so
 * achievements are judged after the update; PayReward goes along as the callback that adds one
 * dollar.
 */
#include "services/stats/STAnalyticsManager.h"

#include "persistence/SessionManager.h"
#include "services/achievements/AchievementsValidator.h"

namespace quorvex {

namespace {

void PayReward() {
    Session().AddDollars(1);
}

} // namespace

void STAnalyticsManager::SetPocetUkoncenychBasicPolicok(int value) {
    IAnalyticsManager::SetPocetUkoncenychBasicPolicok(value);
    AchievementsValidator::Instance().VyhodnotAchPreOdpovede(PayReward);
}

void STAnalyticsManager::SetPocetZodpovedanychBasicPolicok(int value) {
    IAnalyticsManager::SetPocetZodpovedanychBasicPolicok(value);
    AchievementsValidator::Instance().VyhodnotAchPrePolicka(PayReward);
}

} // namespace quorvex
