#pragma once

#include "engine/gfx/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// Textures by file name or by any other key, so that each picture is decoded once.
class TextureCache {
public:
    Texture* find(const std::string& key) const;

    // The cached texture, else the file; null, and a line in the log, when it cannot be read.
    Texture* load(const std::string& path);

    // Replaces whatever the key held.
    Texture* add(const std::string& key, const Image& image);

    // Drops every texture that only the cache still holds.
    void removeUnused();
    // Drops that one if only the cache still holds it.
    void removeIfUnused(const std::string& key);

private:
    std::unordered_map<std::string, Ref<Texture>> m_Textures;
};

TextureCache& textures();

} // namespace engine
