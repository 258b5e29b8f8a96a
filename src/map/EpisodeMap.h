#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class StagePointer;

// The current episode's page: its pins, the player's pointer and, once the episode is completed, the airport.
// It dispatches "stage_move_completed" once, when the pointer stands; that can be while it is being created.
class EpisodeMap : public Node {
public:
    static EpisodeMap* create() { return make<EpisodeMap>(); }
    bool init();

private:
    using Path = std::vector<Vec2>;

    void createMap();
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
