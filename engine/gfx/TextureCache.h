#pragma once

#include "engine/gfx/Texture.h"

#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Textures by file name or by any other key, so that each picture is decoded once.
class TextureCache {
public:
    Texture* find(const std::string& key) const;

    // The cached texture, else the file; null, and a line in the log, when it cannot be read.
    Texture* load(const std::string& path);

    // Decodes the pictures on a thread of its own, one after another, so that loading them later waits for no more
    // than is left. A picture that cannot be read is logged once, by the thread.
    void prefetch(std::vector<std::string> paths);

    // Replaces whatever the key held.
    Texture* add(const std::string& key, const Image& image);

    // Drops every texture that only the cache still holds.
    void removeUnused();
    // Drops that one if only the cache still holds it.
    void removeIfUnused(const std::string& key);

private:
    using Decoded = std::unordered_map<std::string, std::optional<Image>>;

    // Waits for the prefetching thread.
    Decoded takePrefetched();
    std::optional<Image> decode(const std::string& path);

    std::unordered_map<std::string, Ref<Texture>> m_Textures;
    std::future<Decoded> m_Prefetching;
    Decoded m_Prefetched;
};

TextureCache& textures();

} // namespace engine
