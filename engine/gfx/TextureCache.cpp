#include "engine/gfx/TextureCache.h"

#include <malloc.h>

namespace engine {

Texture* TextureCache::find(const std::string& key) const
{
    const auto found = m_Textures.find(key);
    return found == m_Textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& path)
{
    if (Texture* cached = find(path))
        return cached;
    const auto image = Image::load(path);
    return image ? add(path, *image) : nullptr;
}

Texture* TextureCache::add(const std::string& key, const Image& image)
{
    return m_Textures[key] = allocate<Texture>(image);
}

void TextureCache::removeUnused()
{
    std::erase_if(m_Textures, [](const auto& entry) { return entry.second->useCount() == 1; });
#ifdef __GLIBC__
    // The allocator keeps what pictures free, and much of it lies among pages still in use.
    malloc_trim(0);
#endif
}

void TextureCache::removeIfUnused(const std::string& key)
{
    if (const auto found = m_Textures.find(key); found != m_Textures.end() && found->second->useCount() == 1)
        m_Textures.erase(found);
}

TextureCache& textures()
{
    return *immortal<TextureCache>();
}

} // namespace engine
