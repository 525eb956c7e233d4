#pragma once

#include "platform/Time.h"

#include <string_view>
#include <vector>

namespace quorvex {

/// Repeated measurements of one thing, read in milliseconds.
class Timings {
public:
    void Add(Seconds time) { times.push_back(time); }

    std::size_t Count() const { return times.size(); }
    double Best() const { return Percentile(0); }
    double Median() const { return Percentile(50); }
    double Worst() const { return Percentile(100); }
    double Percentile(double rank) const;

private:
    std::vector<Seconds> times;
};

/// Prints figures beside their goals as they come, in Markdown.
class Table {
public:
    Table();

    /// A figure that must not exceed its goal.
    void Judge(std::string_view figure, double value, double goal, std::string_view unit, std::string_view remark = {});
    void Note(std::string_view figure, double value, std::string_view unit, std::string_view remark = {});

    bool AllMet() const { return allMet; }

private:
    bool allMet = true;
};

} // namespace quorvex
