/*
 * Keeps events as text behind a time stamp of two decimals and a space; counting skips past that
 * first space, so prefixes match the event and not its time.
 */
#include "battle/controller/BattleTrace.h"

#include <cstdio>

namespace dg {

void BattleTrace::Record(double scaledTime, std::string line) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.2f ", scaledTime);
    m_lines.push_back(stamp + line);
}

std::size_t BattleTrace::Count(const std::string& prefix) const {
    std::size_t n = 0;
    for (const auto& line : m_lines) {
        const auto space = line.find(' ');
        if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0) {
            ++n;
        }
    }
    return n;
}

}  // namespace dg
