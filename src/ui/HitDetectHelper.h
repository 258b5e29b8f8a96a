#pragma once

#include "engine/scene/RenderTarget.h"
#include "util/Engine.h"

#include <array>

namespace velmora {

// Tells whether a touch falls on a drawn pixel of a node, by drawing that one pixel and reading it back.
class HitDetectHelper {
public:
    // Reads a pixel of whatever was drawn before it.
    class HitDetectHelperNode : public Node {
    public:
        static HitDetectHelperNode* create(Vec2 point) { return make<HitDetectHelperNode>(point); }
        bool init(Vec2 point);

        void reset();
        void readPixel();

        // Red, green, blue and alpha are 0 to 3.
        std::uint8_t getPixelValue(unsigned index) const { return m_PixelValue.at(index); }
        bool getPixelRead() const { return m_PixelRead; }
        void setPixelRead(bool read) { m_PixelRead = read; }
        Vec2 getPixelPoint() const { return m_PixelPoint; }
        void setPixelPoint(Vec2 point) { m_PixelPoint = point; }

    protected:
        void draw(Renderer& renderer, const Paint& paint) override;

    private:
        std::array<std::uint8_t, 4> m_PixelValue{};
        bool m_PixelRead = false;
        Vec2 m_PixelPoint{0, 0};
    };

    // The node's children count too.
    static bool hitTestJustPixels(Node* node, const Touch& touch);
    // The extra size extends the node to the right and upward.
    static bool hitTestJustBounds(Node* node, const Touch& touch, float extraWidth, float extraHeight);
    // Inside the bounds, and with no extra size on a drawn pixel too.
    static bool hitTest(Node* node, const Touch& touch, float extraWidth, float extraHeight);

private:
    static inline RenderTarget* _sharedRenderTexture = nullptr;
    static inline HitDetectHelperNode* _helperNode = nullptr;
};

} // namespace velmora
