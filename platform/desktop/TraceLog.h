// Where `gamehall` keeps its log, as desktop games do: the trace goes to a file in the data folder, replaced at each
// start, and the console shows only warnings and errors, which are in the file too. `main` owns it for the whole run.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

class TraceLog {
public:
    static constexpr const char* kFileName = "trace.log";

    /// With `alsoOnConsole` the console shows the trace too, as it does for the driver.
    TraceLog(const std::string& dataFolder, bool alsoOnConsole);
    /// Later lines go to the console alone.
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, Closer> m_file;
};
