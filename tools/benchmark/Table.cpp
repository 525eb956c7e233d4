/*
 * Turns repeated timings into percentiles and prints each figure as a Markdown row beside its
 * goal. Judge also remembers whether any goal was missed, while Note has no goal to miss.
 */
#include "Table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quorvex {

namespace {

void PrintRow(std::string_view figure, std::string_view value, std::string_view goal, std::string_view verdict,
              std::string_view remark) {
    fmt::print("| {:<56} | {:>11} | {:>9} | {:<6} | {}\n", figure, value, goal, verdict, remark);
    std::fflush(stdout);
}

std::string Amount(double value, std::string_view unit) {
    // Whole numbers get no decimals; others fewer as they grow: 0.251, 3.46, 12.3.
    return fmt::format("{:.{}f} {}", value, value == std::round(value) ? 0 : value < 1 ? 3 : value < 10 ? 2 : 1, unit);
}

} // namespace

double Timings::Percentile(double rank) const {
    std::vector<Seconds> sorted = times;
    std::ranges::sort(sorted);
    // The nearest rank: of 15 times, 50 gives 7.5, rounded up to the eighth. Rank 0 is raised to
    // the first, and without any times at() throws.
    const auto place = static_cast<std::size_t>(std::ceil(rank / 100 * static_cast<double>(sorted.size())));
    return sorted.at(std::max<std::size_t>(place, 1) - 1) / 1ms;
}

Table::Table() {
    PrintRow("figure", "measured", "at most", "", "");
    PrintRow("---", "---:", "---:", "---", "---");
}

void Table::Judge(std::string_view figure, double value, double goal, std::string_view unit, std::string_view remark) {
    allMet = allMet && value <= goal;
    PrintRow(figure, Amount(value, unit), fmt::format("{:.3g} {}", goal, unit), value <= goal ? "met" : "MISSED",
             remark);
}

void Table::Note(std::string_view figure, double value, std::string_view unit, std::string_view remark) {
    PrintRow(figure, Amount(value, unit), "", "", remark);
}

} // namespace quorvex
