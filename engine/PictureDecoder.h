// Turns picture files (PNG or JPEG) into pixels on worker threads and hands them back, in the order asked, on the
// main thread. The picture cache owns it.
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
    struct Picture {
        SdlPtr<SDL_Surface> surface;
        std::string fault; ///< why there is none: the file is damaged, or too large to be drawn
    };
    using Receiver = std::function<void(const Picture&)>;

    /// Wider or higher than what the renderers of phones can hold.
    static constexpr int kLargestSide = 4096;

    PictureDecoder();

    /// Decodes on the calling thread. A picture is measured before it is decoded, so a large one costs nothing.
    static Picture decode(const std::string& path);

    void add(std::string path, Receiver receiver);
    /// Runs the receivers of at most `count` finished files.
    void deliver(std::size_t count);
    /// Blocks until the next `count` files are finished.
    void await(std::size_t count);

private:
    struct Job {
        std::string path;
        Receiver receiver;
        Picture picture;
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
