#pragma once

#include "engine/gfx/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

// A part of a texture.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect;
};

// The frames of the loaded frame sheets, by name.
class FrameCache {
public:
    // A sheet that is missing or damaged adds nothing and leaves a line in the log.
    void addSheet(const std::string& path);

    const SpriteFrame* find(const std::string& name) const;
    void clear() { m_Frames.clear(); }

private:
    std::unordered_map<std::string, SpriteFrame> m_Frames;
};

FrameCache& spriteFrames();

} // namespace engine
