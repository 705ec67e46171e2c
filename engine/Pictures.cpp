/*
 * Caches textures by file and sprite frames by name. Files are decoded at once for get() and
 * addSheet(), or on the decoder's threads for loadAsync(); either way keep() uploads the pixels or
 * reports the fault. Asynchronous results arrive only in finishLoads(), as awaitLoads() waits
 * without delivering.
 */
#include "engine/Pictures.h"

#include "engine/Files.h"
#include "engine/PictureDecoder.h"

#include <fmt/core.h>

namespace engine {
namespace {

// Uploading is main-thread work; this many textures still leave a frame time to draw.
constexpr std::size_t kLoadsPerFrame = 24;

bool isFileName(std::string_view name) {
    return name.ends_with(".png") || name.ends_with(".jpg");
}

} // namespace

Pictures::Pictures(Renderer& renderer) : m_renderer(renderer), m_decoder(std::make_unique<PictureDecoder>()) {}

Pictures::~Pictures() = default;

// A failure is cached as a frame without a texture, so it is reported on the first request only.
// Frames of a sheet are found here only after addSheet().
const SpriteFrame& Pictures::get(std::string_view name) {
    if (const auto known = m_frames.find(name); known != m_frames.end())
        return known->second;

    SpriteFrame frame{std::string(name)};
    if (isFileName(name))
        frame.texture = load(frame.name);
    else if (!name.empty())
        files().reportMissing(name);
    if (frame.texture)
        frame.rect.size = frame.texture->size;
    return m_frames.emplace(name, std::move(frame)).first->second;
}

Frames Pictures::getFrames(std::string_view prefix, int count) {
    Frames frames;
    for (int index = 0; index < count; ++index)
        frames.push_back(&get(fmt::format("{}{}", prefix, index)));
    return frames;
}

// Loads nothing, and a frame cached after a failure counts as absent.
bool Pictures::hasFrame(std::string_view name) const {
    const auto known = m_frames.find(name);
    return known != m_frames.end() && known->second.texture;
}

void Pictures::addSheet(const std::string& baseName) {
    const Texture* texture = load(baseName + ".png");
    const Value list = files().readPropertyList(baseName + ".plist");
    if (!texture)
        return;
    for (const auto& [name, entry] : list["frames"].asMap()) {
        const Rect rect{{entry["x"].asInt(), entry["y"].asInt()}, {entry["width"].asInt(), entry["height"].asInt()}};
        // The overlap equals the frame only if the frame lies wholly inside: in a sheet 256 wide,
        // x 250 with width 10 is cut to 6 and refused.
        if (!rect.size.isEmpty() && rect.intersection({{}, texture->size}) == rect)
            m_frames[name] = {name, texture, rect};
        else
            files().reportMissing(name, fmt::format("lies outside the sheet {}", baseName));
    }
}

void Pictures::loadAsync(const std::string& file, Completion done) {
    m_decoder->add(files().fullPath(file).value_or(""),
                   [this, file, done = std::move(done)](const PictureDecoder::Picture& picture) {
                       // Runs inside finishLoads(), and `done` gets null when the file failed.
                       done(keep(file, picture.surface.get(), picture.fault));
                   });
}

void Pictures::finishLoads() {
    m_decoder->deliver(kLoadsPerFrame);
}

void Pictures::awaitLoads() {
    m_decoder->await(kLoadsPerFrame);
}

const Texture* Pictures::load(const std::string& file) {
    // True for failed files as well, which are reported again but not decoded again.
    if (m_textures.contains(file))
        return keep(file, nullptr);
    const auto picture = PictureDecoder::decode(files().fullPath(file).value_or(""));
    return keep(file, picture.surface.get(), picture.fault);
}

const Texture* Pictures::keep(const std::string& file, SDL_Surface* surface, std::string_view fault) {
    // Creates the entry even when there is no surface; load() takes it as a sign that the file was
    // tried.
    Texture& texture = m_textures[file];
    // A file may have been loaded directly while its asynchronous load was pending. The first
    // texture then stays, since frames already point to it.
    if (!texture.handle && surface)
        texture = m_renderer.upload(*surface);
    if (texture.handle)
        return &texture;
    files().reportMissing(file, fault.empty() ? "damaged" : fault);
    return nullptr;
}

} // namespace engine
