/*
 * Draws the current episode's page and leads from it to the next one. Land and road go on the
 * ground layer, the rest on m_MapNode. The pins yield the path that the pointer walks, and the end
 * of the walk is announced as an event. On a completed last episode the airport appears, and a tap
 * on its airplane leads through Ticketing, Departure and the flight to the loading of the next
 * episode. These steps share m_Episode, which addEpisodeEnd sets, and one tag, which marks first
 * the arriving airplane and then the airport.
 */
#include "map/EpisodeMap.h"

#include "data/GameConfig.h"
#include "data/MapNews.h"
#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "map/Departure.h"
#include "map/StageBlock.h"
#include "map/StageLandMark.h"
#include "map/StagePointer.h"
#include "map/Ticketing.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "ui/SpriteAnimation.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// The page stands a little below the middle of the screen.
const Vec2 kMapOffset{0, -30};
constexpr int kPointerZ = 20;
constexpr int kAirplaneZ = 21;
constexpr const char* kAirplane = "images/episode/air.png";

Vec2 fromCenter(int x, int y)
{
    return GameConfig::center() + Vec2(x, y);
}

Vec2 airplaneStand()
{
    return fromCenter(280, -140);
}

Vec2 topLeftCorner()
{
    return {0, GameConfig::getInstance()->m_ContentHeight};
}

Action hop(Vec2 from, Vec2 to)
{
    // Both control points lie above the start by twice the difference in height, whether the hop
    // goes up or down. From (100, 50) to (140, 80) the top is 50 + 2 * 30 = 110, with control
    // points at (110, 110) and (120, 110). Between points of equal height the hop is a straight
    // line.
    const float top = from.y + 2 * std::abs(to.y - from.y);
    const float across = to.x - from.x;
    return curveTo(0.4f, {from.x + across / 4, top}, {from.x + across / 2, top}, to);
}

} // namespace

bool EpisodeMap::init(StillLayer* ground)
{
    createMap(ground);
    return true;
}

void EpisodeMap::createMap(StillLayer* ground)
{
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    m_MapNode = add(Node::create(), kMapOffset);
    // The ground layer is not under m_MapNode, so the offset is added by hand to keep the land
    // beneath the pins.
    ground->add(kit::picture("images/episode/road.png"), kMapOffset + fromCenter(325, -210));
    ground->add(kit::picture("images/episode/bg_episode.png"), kMapOffset + fromCenter(0, -11));
    ground->refresh();
    addTitle(episode);
    addPointer(addPins(episode));
    addEpisodeEnd(episode);
}

void EpisodeMap::addTitle(int episode)
{
    const std::string number = StringUtil::format(kit::textOf("episode_title_episode"), std::to_string(episode));
    const std::string city = LanguageManager::getInstace()->getEpisodeName(episode);

    Node* title = m_MapNode->add(Node::create(), fromCenter(0, -11));
    title->add(kit::label(number, {240, 50}, "ui_grobold_001", 36), {0, 32});
    title->add(kit::label(city, {300, 70}, "ui_grobold_001", 56), {0, -18});
}

EpisodeMap::Path EpisodeMap::addPins(int episode)
{
    const UserInfo* user = UserInfo::getInstance();
    const GameConfig* config = GameConfig::getInstance();
    const int nextStage = std::min(user->m_Stage, kStageCount) + 1; // however high the answer says

    Path path;
    bool passesLandmark = false;
    int furthestOpen = 0;
    // The order of the list matters: a landmark joins the path through a flag left by the stage
    // listed before it.
    for (const StagePosition& spot : config->m_StagePositionList) {
        const int number = spot.numberIn(episode);
        const Vec2 position = fromCenter(spot.x, spot.y);
        if (spot.isLandmark()) {
            m_MapNode->add(StageLandMark::create(number), position, spot.zOrder);
            if (passesLandmark)
                path.push_back(position);
            continue;
        }

        m_MapNode->add(StageBlock::create(number), position, spot.zOrder);
        const bool justCleared = number == MapNews::m_UpdateStage;
        // The last stage of an episode is left out, so after it the pointer does not go on to a
        // landmark.
        passesLandmark = justCleared && number % kStagesPerEpisode != 0;
        // If stage 5 was just cleared, 6 is next and a landmark is listed between them, the path
        // is 5, the landmark, 6.
        if (justCleared || number == nextStage)
            path.push_back(position);
        if (number <= nextStage)
            furthestOpen = number;
    }

    // Happens when the next stage lies beyond this page and none was just cleared. With stages 1
    // to 20 here and 21 next, the pointer stands on 20. On an older episode's page the path stays
    // empty.
    if (path.empty() && episode == user->getLastEpisode()) {
        const StagePosition spot = config->getStagePosition(furthestOpen);
        path.push_back(fromCenter(spot.x, spot.y));
    }
    return path;
}

void EpisodeMap::addPointer(const Path& path)
{
    if (!path.empty())
        m_Pointer = m_MapNode->add(StagePointer::create(UserInfo::getInstance()->m_UserId), path.front() + Vec2(0, 10),
                                   kPointerZ);
    // Nothing to walk, or no pointer at all: the event is still sent, because the map's news waits
    // for it.
    if (path.size() < 2) {
        onMoveComplete();
        return;
    }

    // The pointer already stands on the first point, so the hops begin with the second. Three
    // points take 0.5 + 2 * 0.4 = 1.3 seconds.
    std::vector<Action> walk{wait(0.5f)};
    for (std::size_t point = 1; point < path.size(); ++point)
        walk.push_back(hop(path[point - 1], path[point]));
    walk.push_back(call([this] { onMoveComplete(); }));
    m_Pointer->run(sequence(std::move(walk)));
}

void EpisodeMap::onMoveComplete()
{
    dispatch("stage_move_completed");
}

void EpisodeMap::addEpisodeEnd(int episode)
{
    const UserInfo* user = UserInfo::getInstance();
    const UserEpisode* record = user->getUserEpisode(episode);
    if (!record)
        return;

    m_Episode = record->m_Episode;
    // After the last episode there is nowhere to fly, so a sign takes the airport's place.
    if (m_Episode == kEpisodeCount) {
        m_MapNode->add(kit::picture("images/episode/coming_soon.png"), fromCenter(327, -167), kPointerZ);
        return;
    }
    if (m_Episode != user->getLastEpisode() || record->m_Status != EPISODE_COMPLETED)
        return;
    // The airplane's arrival is shown just after the completion; otherwise the airport is there
    // from the start.
    if (!MapNews::m_EpisodeCompleted) {
        onViewAirPort();
        return;
    }

    Node* airplane = addFlyingAirplane(topLeftCorner());
    airplane->setTag(m_AirplaneTag);
    airplane->setOpacity(0);
    airplane->run(sequence(together(moveTo(3, airplaneStand()), fadeIn(2)), call([this] { onViewAirPort(); })));
}

Node* EpisodeMap::addFlyingAirplane(Vec2 position)
{
    Node* airplane = m_MapNode->add(Node::create(), position, kAirplaneZ);
    // The node draws nothing itself. Its fades have to reach the picture and, on departure, the
    // pointer that rides along.
    airplane->setCascading(true);
    airplane->add(kit::picture(kAirplane));
    return airplane;
}

void EpisodeMap::onViewAirPort()
{
    // The arriving airplane has to go before the airport takes over its tag, by which
    // onDepartureAnimation looks the airport up.
    m_MapNode->removeChildByTag(m_AirplaneTag);
    Node* airport = m_MapNode->add(Node::create(), kAirplaneZ);
    airport->setTag(m_AirplaneTag);
    airport->add(kit::picture("images/episode/air_dropshadow.png"), fromCenter(280, -190));

    SpriteAnimation* lights =
        airport->add(kit::strip("images/episode/air_bg.png", {213, 150}, 300), fromCenter(185, -218));
    lights->setRotation(-12);
    lights->runAnimation(SpriteAnimation::kForever, true, false);

    Node* sign = airport->add(Node::create(), fromCenter(290, -250));
    sign->add(kit::picture("images/episode/depart.png"));
    sign->add(kit::text("popup_title_departure", {105, 28}, "ui_arial_003", 20), {-14, 0});
    sign->add(kit::picture("images/episode/icon_arrow.png"), {0, 30})
        ->run(forever(sequence(moveBy(0.8f, {0, 20}), moveBy(0.8f, {0, -20}))));

    // The ticket is looked up at each tap, so a player who already holds one goes straight to
    // Departure.
    airport->add(kit::button(kAirplane, [this] { hasTicket() ? onTicketingComplete() : onAirPlaneHandler(); }),
                 airplaneStand());
}

// A ticket changes the listed record only, of which the current episode may be a twin.
bool EpisodeMap::hasTicket() const
{
    const UserEpisode* record = UserInfo::getInstance()->getUserEpisode(m_Episode);
    return record && record->m_Status == EPISODE_TICKETED;
}

void EpisodeMap::onAirPlaneHandler()
{
    Ticketing* popup = Ticketing::create();
    popup->m_CloseCallback = whileAlive(this, [this](const Result&) { onTicketingComplete(); });
    GameManager::getInstance()->showPopup(popup);
}

void EpisodeMap::onTicketingComplete()
{
    // The popup's Result is ignored and the record decides. Closing Ticketing without a ticket
    // leaves the airport as it was.
    if (!hasTicket())
        return;

    Departure* popup = Departure::create();
    popup->m_CloseCallback = whileAlive(this, [this](const Result&) { onDepartureAnimation(); });
    GameManager::getInstance()->showPopup(popup);
}

void EpisodeMap::onDepartureAnimation()
{
    Node* airport = m_MapNode->childByTag(m_AirplaneTag);
    // The airport is hidden, not removed, when the flight begins, so a second call stops here and
    // cannot start another flight.
    if (!airport || !airport->isVisible())
        return;

    airport->setVisible(false);
    if (m_Pointer)
        m_Pointer->setVisible(false);

    // Starts where the button stood, so the airplane seems to take off from there. It climbs for 1
    // second, turns, and fades out over 2 seconds on the way to the corner before the next episode
    // loads.
    Node* airplane = addFlyingAirplane(airplaneStand());
    airplane->add(StagePointer::create(UserInfo::getInstance()->m_UserId));
    airplane->run(sequence(moveBy(1, {30, 100}), call([this, airplane] { onChangeDirection(airplane); }),
                           together(moveTo(2, topLeftCorner()), fadeOut(2, Ease::SineIn)),
                           call([this] { onNextEpisodeHandler(); })));
}

void EpisodeMap::onChangeDirection(Node* airplane)
{
    // The picture is mirrored because the way to the corner leads left, while the arrival and the
    // climb go right.
    airplane->setScale({-1, 1});
    airplane->setRotation(35);
}

void EpisodeMap::onNextEpisodeHandler()
{
    if (m_Episode < kEpisodeCount)
        GameManager::getInstance()->episodeLoading(m_Episode + 1);
}

} // namespace velmora
