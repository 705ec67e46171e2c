/*
 * Finds a picture's type and size in its header, then decodes it into one of two pixel formats.
 * add() queues a file, workers take files in queue order, and deliver() hands results back from
 * the front, so a slow file holds up the finished ones behind it. One mutex guards the queue and
 * is released while a file is decoded and while a receiver runs.
 */
#include "engine/PictureDecoder.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kWorkers = 3;

enum class Format { Png, Jpeg };

struct Header {
    Format format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Takes at most 4 bytes, the size of the buffer. The first byte weighs most: 01 02 gives 258. A
// file that ends too early gives nothing.
std::optional<std::uint32_t> readBigEndian(SDL_RWops& file, std::size_t bytes) {
    std::uint8_t digits[4] = {};
    if (SDL_RWread(&file, digits, 1, bytes) != bytes)
        return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t digit = 0; digit < bytes; ++digit)
        value = value << 8 | digits[digit];
    return value;
}

// Expects the file to stand just behind the 8 bytes of the signature.
std::optional<Header> pngHeader(SDL_RWops& file) {
    constexpr std::uint32_t kHeaderChunk = 0x49484452; // "IHDR", which comes first
    // Steps over the chunk's length. The result can be ignored, because at the end of the file the
    // next read fails too.
    readBigEndian(file, 4);
    if (readBigEndian(file, 4) != kHeaderChunk)
        return std::nullopt;
    const auto width = readBigEndian(file, 4);
    const auto height = readBigEndian(file, 4);
    if (!width || !height)
        return std::nullopt;
    return Header{Format::Png, *width, *height};
}

// The size stands in the first frame header, after any number of other segments. As the decoder does, bytes
// between segments are passed over.
std::optional<Header> jpegHeader(SDL_RWops& file) {
    constexpr std::uint32_t kMark = 0xFF, kScan = 0xDA, kEnd = 0xD9;
    for (;;) {
        std::optional<std::uint32_t> kind;
        // The first loop finds a mark, the second passes any repeated ones, so that `kind` holds
        // the byte that names the segment. At the end of the file both leave it empty.
        while ((kind = readBigEndian(file, 1)) && *kind != kMark) {
        }
        while ((kind = readBigEndian(file, 1)) && *kind == kMark) {
        }
        // Once the picture data or the end is reached, no frame header has come and the size stays
        // unknown.
        if (!kind || *kind == kScan || *kind == kEnd)
            return std::nullopt;
        const bool alone = *kind == 0x01 || (*kind >= 0xD0 && *kind <= 0xD7); // a marker without a segment
        if (alone)
            continue;
        const auto length = readBigEndian(file, 2);
        // The length counts its own two bytes, so less than 2 is damage; a length of 16 leaves 14
        // bytes to skip below.
        if (!length || *length < 2)
            return std::nullopt;
        // The frame headers of every coding; the three others of their range define tables.
        const bool frame = *kind >= 0xC0 && *kind <= 0xCF && *kind != 0xC4 && *kind != 0xC8 && *kind != 0xCC;
        if (frame) {
            readBigEndian(file, 1); // the precision
            // The height comes before the width here, the reverse of PNG.
            const auto height = readBigEndian(file, 2);
            const auto width = readBigEndian(file, 2);
            if (!width || !height)
                return std::nullopt;
            return Header{Format::Jpeg, *width, *height};
        }
        if (SDL_RWseek(&file, *length - 2, RW_SEEK_CUR) < 0)
            return std::nullopt;
    }
}

std::optional<Header> headerOf(SDL_RWops& file) {
    constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n", kJpegStart = "\xFF\xD8";
    char opening[8] = {};
    const std::size_t read = SDL_RWread(&file, opening, 1, sizeof opening);
    const std::string_view start(opening, read);
    if (start == kPngSignature)
        return pngHeader(file);
    // Eight bytes have been read but only two belong to the start mark, so the segments are read
    // again from offset 2.
    if (start.starts_with(kJpegStart) && SDL_RWseek(&file, 2, RW_SEEK_SET) == 2)
        return jpegHeader(file);
    return std::nullopt;
}

// Needs 32-bit pixels with alpha in the top byte, and rows that follow each other without padding.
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

PictureDecoder::Picture PictureDecoder::decode(const std::string& path) {
    // An empty path opens nothing and ends as "damaged"; Pictures passes one for a file that it
    // cannot find.
    const SdlPtr<SDL_RWops> file(SDL_RWFromFile(path.c_str(), "rb"));
    const auto header = file ? headerOf(*file) : std::nullopt;
    // The decoders read from the current position, which the header check has moved.
    if (!header || SDL_RWseek(file.get(), 0, RW_SEEK_SET) != 0)
        return {nullptr, "damaged"};
    if (header->width > kLargestSide || header->height > kLargestSide)
        return {nullptr, fmt::format("{} x {} pixels, larger than the {} x {} that can be drawn", header->width,
                                     header->height, kLargestSide, kLargestSide)};
    // The content decides, not the file name's ending: a JPEG named .png still loads.
    const SdlPtr<SDL_Surface> loaded(header->format == Format::Png ? IMG_LoadPNG_RW(file.get())
                                                                   : IMG_LoadJPG_RW(file.get()));
    if (!loaded)
        return {nullptr, "damaged"};
    // These are the renderers' own formats, so an upload is a plain copy; an opaque picture needs no blending.
    SdlPtr<SDL_Surface> surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // The new surface is made before reset() frees the one that it is converted from.
    if (surface && isOpaque(*surface))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0));
    if (!surface)
        return {nullptr, "damaged"};
    return {std::move(surface), ""};
}

void PictureDecoder::add(std::string path, Receiver receiver) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(path), std::move(receiver)});
    // One worker starts with each call until there are kWorkers, so a decoder that is never given
    // a file has no threads.
    if (m_workers.size() < kWorkers)
        m_workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    // Workers and await() wait on the same condition; waking a single waiter could pick the wrong
    // one.
    m_changed.notify_all();
}

void PictureDecoder::deliver(std::size_t count) {
    for (; count > 0; --count) {
        std::unique_lock lock(m_mutex);
        if (m_jobs.empty() || !m_jobs.front().finished)
            return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // This count is also the index of the next job to take, so it moves down with the queue. A
        // finished job was started, hence it is at least 1 here.
        --m_startedJobs;
        // A receiver may call add(), which would deadlock if the mutex were still held.
        lock.unlock();
        job.receiver(job.picture);
    }
}

void PictureDecoder::await(std::size_t count) {
    std::unique_lock lock(m_mutex);
    // With fewer than `count` jobs it waits for those there are, and with none it returns at once.
    m_changed.wait(lock, [&] {
        return std::all_of(m_jobs.begin(), m_jobs.begin() + std::min(count, m_jobs.size()),
                           std::mem_fn(&Job::finished));
    });
}

void PictureDecoder::work(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // The wait also returns true on a stop while jobs remain, so without the second test the
    // threads would decode the whole queue before they could be joined.
    while (m_changed.wait(lock, stop, [this] { return m_startedJobs < m_jobs.size(); }) && !stop.stop_requested()) {
        // The reference outlives the unlock: a deque's elements stay put when others are added or
        // removed at its ends, and deliver() leaves unfinished jobs alone.
        Job& job = m_jobs[m_startedJobs++];
        lock.unlock();
        auto picture = decode(job.path);
        lock.lock();
        job.picture = std::move(picture);
        job.finished = true;
        m_changed.notify_all();
    }
    SDL_TLSCleanup(); // SDL frees a thread's error text by itself only on threads that it has started
}

} // namespace engine
