#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/StillLayer.h"
#include "util/Engine.h"

namespace velmora {

class StagePointer;

// The current episode's page: its land and road, its pins, the player's pointer and, once the episode is completed,
// the airport. The land and road, which never change, go into `ground`, a still layer under the whole screen.
// It dispatches "stage_move_completed" once, when the pointer stands; that can be while it is being created.
class EpisodeMap : public Node {
public:
    static EpisodeMap* create(StillLayer* ground) { return make<EpisodeMap>(ground); }
    bool init(StillLayer* ground);

private:
    using Path = std::vector<Vec2>;

    void createMap(StillLayer* ground);
    void addTitle(int episode);
    // Returns the points that the pointer visits: none on an older episode's page.
    Path addPins(int episode);
    void addPointer(const Path& path);
    void onMoveComplete();

    void addEpisodeEnd(int episode);
    Node* addFlyingAirplane(Vec2 position);
    void onViewAirPort();
    bool hasTicket() const;
    void onAirPlaneHandler();
    void onTicketingComplete();
    void onDepartureAnimation();
    void onChangeDirection(Node* airplane);
    void onNextEpisodeHandler();

    static constexpr int m_AirplaneTag = 1;

    Node* m_MapNode = nullptr;
    StagePointer* m_Pointer = nullptr;
    int m_Episode = 0;
};

} // namespace velmora
