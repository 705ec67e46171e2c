// A shell command that runs beside the test, and is killed when the test lets go of it or dies.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

class Process {
public:
    /// `command` is one program with its arguments and redirections.
    explicit Process(const std::string& command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The quoted path of one of the project's programs.
    static std::string built(std::string_view program);

    /// Waits for the next line of its standard output; nothing at the end.
    std::optional<std::string> readLine();
    /// Waits for all the rest of its output and for its end.
    std::string finish();
    /// Nothing while it runs; -1 when a signal ended it.
    std::optional<int> exitStatus();

private:
    void reap(int options);

    int m_id;
    std::FILE* m_output;
    std::optional<int> m_status;
};
