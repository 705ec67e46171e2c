/*
 * Hooks into the process's log sink and keeps each line under a mutex, as threads other than the
 * test's may log.
 */
#include "support/LogWatch.h"

#include "base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

LogWatch::LogWatch() {
    base::setLogSink([this](base::LogLevel, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    constexpr std::size_t kLinesShown = 40;
    // Unhooked first, since the sink points to this object and the lines are read below without
    // the lock. Of 100 lines the last 40 are shown, from index 60.
    base::setLogSink({});
    if (testing::Test::HasFailure())
        for (std::size_t index = m_lines.size() - std::min(m_lines.size(), kLinesShown); index < m_lines.size();
             ++index)
            std::cerr << "log: " << m_lines[index] << '\n';
}

std::vector<std::string> LogWatch::linesWith(std::string_view text) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> found;
    std::ranges::copy_if(m_lines, std::back_inserter(found),
                         [text](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

void LogWatch::clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}
