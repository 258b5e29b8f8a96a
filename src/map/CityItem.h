#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class UserEpisode;

// One city's card on the city map: a way there once it has been reached, grey and locked until then.
class CityItem : public Node {
public:
    static CityItem* create(int episode, bool selected) { return make<CityItem>(episode, selected); }
    bool initWithParams(int episode, bool selected);

private:
    // The record is null for a locked city.
    Node* createContent(const UserEpisode* record) const;
    Node* createPhoto(int stars, int landmarks) const;
    void addLocked(Node* content);
    void onCityHandler() const;

    int m_Episode = 1;
    bool m_Selected = false;
};

} // namespace velmora
