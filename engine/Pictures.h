// All pictures of the program, each loaded once and kept. A name is a frame of a loaded sprite sheet, or else
// (when it ends in ".png" or ".jpg") a picture file. The director owns the cache, and frames live as long as it.
#pragma once

#include "engine/Renderer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class PictureDecoder;

/// A named part of a texture. The frame of a missing picture has no texture and no size.
struct SpriteFrame {
    std::string name;
    const Texture* texture = nullptr;
    Rect rect; ///< in pixels from the texture's top left
};

using Frames = std::vector<const SpriteFrame*>;

class Pictures {
public:
    using Completion = std::function<void(const Texture*)>;

    explicit Pictures(Renderer& renderer);
    ~Pictures();

    /// A missing picture is reported, and its frame draws nothing.
    const SpriteFrame& get(std::string_view name);
    /// The frames `prefix` + 0 to `prefix` + (count - 1).
    Frames getFrames(std::string_view prefix, int count);
    /// Whether a loaded sheet has this frame. Nothing is reported.
    bool hasFrame(std::string_view name) const;

    /// Adds the frames that `baseName`.plist lists in `baseName`.png.
    void addSheet(const std::string& baseName);

    /// Decodes a file on another thread. `done` runs in a later frame, with null when the file cannot be used.
    void loadAsync(const std::string& file, Completion done);
    /// Takes in a frame's share of the decoded files.
    void finishLoads();
    /// Blocks until the next `finishLoads` has its full share, so that loading takes the same frames on every run.
    void awaitLoads();

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    const Texture* load(const std::string& file);
    /// The texture of a file that was loaded before, or else of its picture.
    const Texture* keep(const std::string& file, SDL_Surface* surface, std::string_view fault = {});

    Renderer& m_renderer;
    ByName<Texture> m_textures;
    ByName<SpriteFrame> m_frames;
    std::unique_ptr<PictureDecoder> m_decoder;
};

Pictures& pictures();

} // namespace engine
