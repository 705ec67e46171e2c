// Turns picture files into pixels on worker threads and hands them back, in the order asked, on the main thread.
// The picture cache owns it.
#pragma once

#include "engine/Sdl.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class PictureDecoder {
public:
    using Receiver = std::function<void(SDL_Surface*)>;

    PictureDecoder();

    /// Decodes on the calling thread. Null when the file is no picture.
    static SdlPtr<SDL_Surface> decode(const std::string& path);

    void add(std::string path, Receiver receiver);
    /// Runs the receivers of at most `count` finished files.
    void deliver(std::size_t count);
    /// Blocks until the next `count` files are finished.
    void await(std::size_t count);

private:
    struct Job {
        std::string path;
        Receiver receiver;
        SdlPtr<SDL_Surface> surface;
        bool finished = false;
    };

    void work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    std::size_t m_startedJobs = 0; ///< how many at the front of `m_jobs` a worker has taken
    std::vector<std::jthread> m_workers;
};

} // namespace engine
