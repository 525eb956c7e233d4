#pragma once

#include <string>
#include <vector>

namespace quorvex {

/// A bonus level, and the total percentage at which it counts as done.
struct SpecialQuestionsSettingsDataContainer {
    int level_id = 0;
    int success_limit = 0;
};

/// A block, its bonus levels, and the sum of their percentages that opens its travel question.
struct TravelQuestionsSettingsDataContainer {
    int trojlevel_id = 0;
    std::vector<int> level_ids;
    int success_limit = 0;
};

/// One file of settings. Of two entries with the same id the first counts.
template <class Entry>
struct LevelSettings {
    std::string kod;
    std::vector<Entry> nastavenia;
};

using SpecialQuestionsSettingsSO = LevelSettings<SpecialQuestionsSettingsDataContainer>;
using TravelQuestionsSettingsSO = LevelSettings<TravelQuestionsSettingsDataContainer>;

} // namespace quorvex
