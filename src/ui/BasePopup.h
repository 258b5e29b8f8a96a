#pragma once

#include "engine/scene/Layer.h"
#include "ui/PopupType.h"
#include "util/Engine.h"

namespace engine {
class RenderTarget;
}

namespace velmora {

// What a popup hands to whoever opened it; each popup says what the fields mean.
struct Result {
    int value = 0;
    int value2 = 0;
    int spare = 0;
    bool ok = false;
    std::string text;
};

enum TweenType : int { TWEEN_NONE = 0, TWEEN_FROM_TOP = 1, TWEEN_FROM_BOTTOM = 2 };

// The base of every popup: a dim that swallows touches, and a content node that moves in and out as one.
class BasePopup : public Layer {
public:
    using CloseCallback = std::function<void(Result)>;

    // The content rests `yOffset` below the screen's centre. Auto-scale shrinks it when the popup's size is too large.
    bool init(int yOffset, bool autoScale, TweenType tween, float dimAlpha, bool closeOnTouch);

    // Fill in m_Result first. A popup closes once, and from then on its buttons take no taps.
    virtual void onClose();
    bool isClosing() const { return m_Closing; }

    // These two add to the content and return the node: from the content's centre, or in a 960 x 640 space whose
    // origin is top left and whose y grows downward.
    template <class T>
    T* place(T* node, Vec2 position = {0, 0}, int z = 0)
    {
        return m_Content->add(node, position, z);
    }
    template <class T>
    T* placeTopLeft(T* node, Vec2 position, int z = 0)
    {
        return place(node, {position.x - m_OriginX, m_OriginY - position.y}, z);
    }

    void addContent(RenderTarget* target, int x, int y);
    void addContent(Node* node, int x, int y, bool topLeft, int z);
    void addContent(Node* node, int x, int y, Node* parent, int z);

    Node* getContent() const { return m_Content; }
    Node* getContentByTag(int tag) const { return m_Content->childByTag(tag); }
    void repositionTag(int tag, int x, int y);
    void resizeTag(int tag, int width, int height);
    void visibleTag(int tag, bool visible);

    // Called when the closing movement has ended, while the popup is still in its scene.
    CloseCallback m_CloseCallback;
    Result m_Result;
    // The back key closes a popup that has finished opening, unless the popup forbids it.
    bool m_Opened = false;
    bool m_BackKeyClose = true;

protected:
    // A subclass that overrides one of these calls it first.
    void onEnter() override;
    // The opening movement has ended.
    virtual void onInit() { m_Opened = true; }

    bool passesTouchToChildren(Vec2) const override { return !m_Closing; }

    Node* m_DimLayer = nullptr;
    Node* m_Content = nullptr;

private:
    void setEventListener();
    void shrinkToFit();
    void open();
    // 1 for a popup that comes from above and leaves below, -1 for the other way, 0 for one that stands still.
    float fallDirection() const;
    void onCloseComplete();

    static constexpr int m_DimTag = 1000;
    static constexpr int m_OriginX = 480;
    static constexpr int m_OriginY = 320;

    TweenType m_TweenType = TWEEN_NONE;
    float m_DimAlpha = 0;
    int m_OffsetY = 0;
    bool m_AutoScale = false;
    bool m_CloseOnTouch = false;
    bool m_TouchInside = false;
    bool m_Closing = false;
};

} // namespace velmora
