// Collects the log for as long as it lives, and prints the end of it when the test has failed.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The lines that hold `text`.
    std::vector<std::string> linesWith(std::string_view text) const;
    std::vector<std::string> assertions() const { return linesWith("Assert failed"); }
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
