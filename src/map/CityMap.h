#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class SpriteButton;

// The overview of the journey: three city cards at a time, paged one city at a time.
class CityMap : public BasePopup {
public:
    // With that city in the middle.
    static CityMap* create(int episode) { return make<CityMap>(episode); }
    bool initWithParams(int episode);

private:
    void onUpdateCityMap();
    void onLeftHandler();
    void onRightHandler();

    int m_Episode = 1;
    Node* m_CityHolder = nullptr;
    SpriteButton* m_LeftButton = nullptr;
    SpriteButton* m_RightButton = nullptr;
};

} // namespace velmora
