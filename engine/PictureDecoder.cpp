#include "engine/PictureDecoder.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kWorkers = 3;

bool isOpaque(const SDL_Surface& argb) {
    const auto* pixels = static_cast<const Uint32*>(argb.pixels);
    return std::all_of(pixels, pixels + argb.w * argb.h, [](Uint32 pixel) { return pixel >> 24 == 0xFF; });
}

} // namespace

PictureDecoder::PictureDecoder() {
    // Both set something up on first use, which the workers would race to do.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_ClearError();
}

SdlPtr<SDL_Surface> PictureDecoder::decode(const std::string& path) {
    const SdlPtr<SDL_Surface> loaded(IMG_Load(path.c_str()));
    if (!loaded)
        return nullptr;
    // These are the renderers' own formats, so an upload is a plain copy; an opaque picture needs no blending.
    SdlPtr<SDL_Surface> surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (surface && isOpaque(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
    return surface;
}

void PictureDecoder::add(std::string path, Receiver receiver) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(path), std::move(receiver)});
    if (m_workers.size() < kWorkers)
        m_workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    m_changed.notify_all();
}

void PictureDecoder::deliver(std::size_t count) {
    for (; count > 0; --count) {
        std::unique_lock lock(m_mutex);
        if (m_jobs.empty() || !m_jobs.front().finished)
            return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        --m_startedJobs;
        lock.unlock();
        job.receiver(job.surface.get());
    }
}

void PictureDecoder::await(std::size_t count) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] {
        return std::all_of(m_jobs.begin(), m_jobs.begin() + std::min(count, m_jobs.size()),
                           std::mem_fn(&Job::finished));
    });
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_startedJobs < m_jobs.size(); }) && !stop.stop_requested()) {
        Job& job = m_jobs[m_startedJobs++];
        lock.unlock();
        auto surface = decode(job.path);
        lock.lock();
        job.surface = std::move(surface);
        job.finished = true;
        m_changed.notify_all();
    }
    SDL_TLSCleanup(); // SDL frees a thread's error text by itself only on threads that it has started
}

} // namespace engine
