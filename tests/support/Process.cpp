/*
 * Starts a shell command in a forked child and reads its standard output through a pipe. The
 * reading methods block until the child writes or its output ends, and finish reads everything
 * before it waits for the exit. Waiting goes through reap, which stores the status once, so a
 * child that has been collected is not waited for again.
 */
#include "support/Process.h"

#include "engine/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

Process::Process(const std::string& command) {
    // With exec the program takes the shell's place, so m_id is the program's own and the
    // destructor's SIGTERM reaches it.
    const std::string script = "exec " + command;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_id = fork()) < 0)
        throw std::runtime_error("cannot start " + command);
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The copy made by dup2 lacks O_CLOEXEC, so it stays open in the program while both pipe
        // ends close at exec.
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While the parent held a write end of its own, readLine would wait for ever instead of seeing
    // the end of the output.
    close(ends[1]);
    m_output = fdopen(ends[0], "r");
}

Process::~Process() {
    // A child that has been reaped gets no signal, since its number may belong to another process
    // by then.
    if (!exitStatus())
        kill(m_id, SIGTERM);
    // Closed before the blocking wait: a child stuck on a full pipe then fails to write instead of
    // holding up reap.
    std::fclose(m_output);
    reap(0);
}

std::string Process::built(std::string_view program) {
    return fmt::format("'{}/../bin/{}'", engine::Files::builtResources(), program);
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int character; (character = std::fgetc(m_output)) != '\n'; line += static_cast<char>(character))
        if (character == EOF)
            return line.empty() ? std::nullopt : std::optional(line);
    return line;
}

std::string Process::finish() {
    std::string output;
    while (const auto line = readLine())
        output += *line + '\n';
    reap(0);
    return output;
}

std::optional<int> Process::exitStatus() {
    reap(WNOHANG);
    return m_status;
}

// With WNOHANG waitpid gives 0 while the child runs, and m_status stays empty.
void Process::reap(int options) {
    if (int status = 0; !m_status && waitpid(m_id, &status, options) == m_id)
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
