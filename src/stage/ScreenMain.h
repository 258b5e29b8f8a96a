#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class ScreenItem;
class StageInfo;

// One of the two pictures of a step, which turns taps into "spot_it", "spot_miss" and "use_shield".
// Its origin is the picture's top-left corner.
class ScreenMain : public Node {
public:
    static constexpr int kSide = 500;

    // The right picture shows the patches; the left one is the bare photo.
    static ScreenMain* create(bool showPatches) { return make<ScreenMain>(showPatches); }
    bool initWithParams(bool showPatches);

    void useItemHint(const std::string& id);
    void setSpotIt(const std::string& id);

private:
    void onExit() override;
    bool onTouchBegan(const Touch& touch);
    void onHit(Node* frame);
    void onMiss(Vec2 point);
    void showMarker(const std::string& file, Vec2 point);

    Ref<StageInfo> m_Info;
    std::vector<ScreenItem*> m_Items; // those not yet found
    Node* m_Differences = nullptr;    // under the photo: their pixels are what a tap must hit
    Node* m_Content = nullptr;
    std::string m_Photo;
};

} // namespace velmora
