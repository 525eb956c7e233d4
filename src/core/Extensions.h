#pragma once

#include "core/Randomer.h"
#include "platform/Time.h"
#include "platform/engine/SceneObject.h"

#include <string>

/// Small helpers on lists, numbers, times and dates.
namespace quorvex::Extensions {

template <class List>
void Shuffle(List& list) {
    for (auto i = static_cast<int>(list.size()); i > 1; --i)
        std::swap(list[Randomer::Instance().Next(i)], list[i - 1]);
}

/// A sum that stops at the ends of `int` rather than overflow.
int SaturatingAdd(int a, int b);

/// 99999, 100K, 1M.
std::string FormatniCisloNaTisicky(int i);
/// Whole minutes and seconds, as in 65:05.
std::string FormatMinutes(Seconds time);
/// Whole hours, minutes and seconds, as in 1:05:09.
std::string FormatHours(Seconds time);
/// A length of time with its units, as in "1 h 30 min" or "45 min", which no reader takes for a time of day. A no-break
/// space keeps each number on the line of its unit; seconds appear only in a length that is not whole minutes.
std::string FormatLength(Seconds time);

inline std::array<Vec2, 4> CustomGetWorldCorners(const SceneObject& rect) {
    return rect.WorldCorners();
}

// The days of the year that the game knows.
using Date = std::chrono::year_month_day;
bool JeVianoce(Date date);
bool JeNovyRok(Date date);
bool JeDenMuzov(Date date);
bool JeDenZien(Date date);
bool JeDenSvValentina(Date date);
bool JeSvDenMieru(Date date);
bool JeFernikoveNarodeniny(Date date);
bool JeDenSvPatrika(Date date);
bool JeSvDenStastia(Date date);
bool JeSvDenZdravia(Date date);
bool JeSvDenZeme(Date date);
bool JeSvDenPriatelstva(Date date);
bool JeHalloween(Date date);
bool JeThanksgiving(Date date);
bool JeIndependenceDay(Date date);
bool JeVeteransDay(Date date);

} // namespace quorvex::Extensions
