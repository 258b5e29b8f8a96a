#include "engine/gfx/TextureCache.h"

#include <malloc.h>

namespace engine {
namespace {

// A texture that nothing drawn or about to be drawn holds any more.
bool isOnlyCached(const Ref<Texture>& texture)
{
    return texture->useCount() == 1;
}

} // namespace

Texture* TextureCache::find(const std::string& key) const
{
    const auto found = m_Textures.find(key);
    return found == m_Textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& path)
{
    if (Texture* cached = find(path))
        return cached;
    const auto image = decode(path);
    return image ? add(path, *image) : nullptr;
}

void TextureCache::prefetch(std::vector<std::string> paths)
{
    std::erase_if(paths, [this](const std::string& path) { return find(path) != nullptr; });
    if (paths.empty())
        return;
    m_Prefetched.merge(takePrefetched());
    m_Prefetching = std::async(std::launch::async, [paths = std::move(paths)] {
        Decoded images;
        for (const std::string& path : paths)
            images.try_emplace(path, Image::load(path));
        return images;
    });
}

TextureCache::Decoded TextureCache::takePrefetched()
{
    return m_Prefetching.valid() ? m_Prefetching.get() : Decoded();
}

std::optional<Image> TextureCache::decode(const std::string& path)
{
    m_Prefetched.merge(takePrefetched());
    auto prefetched = m_Prefetched.extract(path);
    return prefetched ? std::move(prefetched.mapped()) : Image::load(path);
}

Texture* TextureCache::add(const std::string& key, const Image& image)
{
    return m_Textures[key] = allocate<Texture>(image);
}

void TextureCache::removeUnused()
{
    takePrefetched(); // what nobody took so far is needed no longer
    m_Prefetched.clear();
    std::erase_if(m_Textures, [](const auto& entry) { return isOnlyCached(entry.second); });
#ifdef __GLIBC__
    // The allocator keeps what pictures free, and much of it lies among pages still in use.
    malloc_trim(0);
#endif
}

void TextureCache::removeIfUnused(const std::string& key)
{
    if (const auto found = m_Textures.find(key); found != m_Textures.end() && isOnlyCached(found->second))
        m_Textures.erase(found);
}

TextureCache& textures()
{
    return *immortal<TextureCache>();
}

} // namespace engine
