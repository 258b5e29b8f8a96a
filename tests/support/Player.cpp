/*
 * Turns a player's gestures into touches and key releases, and plays frames until the game has
 * answered. Each look at the screen gathers the visible nodes afresh, from front to back, so the
 * first match is the topmost one. Gestures end in settle(), except touch(), which leaves the
 * waiting to its caller. A wait that runs out records a test failure and returns, so the calling
 * step still goes on.
 */
#include "support/Player.h"

#include "engine/app/MainLoop.h"
#include "engine/core/Clock.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/RichText.h"
#include "frame/ProgressPopup.h"
#include "net/NetworkHandler.h"
#include "ui/LanguageManager.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velmora;

namespace {

// Longer than a button ignores a second click for.
constexpr float kReactionSeconds = 0.2f;
constexpr float kPatienceSeconds = 60;

// Later children come first, and a child comes before its parent: a scene S with the children A
// and B gives B, A, S. A hidden node leaves out all that hangs below it.
void collectVisible(Node* node, std::vector<Node*>& nodes)
{
    if (!node->isVisible())
        return;
    const auto& children = node->children();
    std::for_each(children.rbegin(), children.rend(), [&](Node* child) { collectVisible(child, nodes); });
    nodes.push_back(node);
}

// A popup moves until m_Opened is set, and again once it is closing. A ProgressPopup counts for as
// long as it is there, so settle() waits for it to go.
bool isMoving(const Node* node)
{
    const auto* popup = dynamic_cast<const BasePopup*>(node);
    return popup && (!popup->m_Opened || popup->isClosing() || dynamic_cast<const ProgressPopup*>(popup));
}

} // namespace

void Player::launch()
{
    Application& game = *createApplication();
    mainLoop().attach(game);
    EXPECT_TRUE(game.onLaunch());
    frames::step();
}

void Player::openGame()
{
    launch();
    waitUntil([this] { return sees("common_button_play"); });
}

void Player::pressPlay()
{
    if (scene() == SCENE_NONE)
        openGame();
    tapText("common_button_play");
}

void Player::waitUntil(const std::function<bool()>& condition, float seconds)
{
    EXPECT_TRUE(frames::playUntil(condition, seconds)) << "waited " << seconds << " s in vain";
}

bool Player::isSettled() const
{
    const NetworkHandler* network = NetworkHandler::getInstance();
    const bool talking = NetworkHandler::m_ReconnectStatus == 0 && network->hasQueue();
    // The ended loop is asked about first, so that nothing looks for a running scene after the
    // game has quit. Popups are sought only among the scene's direct children.
    return mainLoop().hasEnded() ||
           (!talking && !scenes().isSwitching() && std::ranges::none_of(scenes().running()->children(), isMoving));
}

void Player::settle()
{
    EXPECT_TRUE(frames::playUntil([this] { return isSettled(); }, kPatienceSeconds)) << "the game never came to rest";
}

std::vector<Node*> Player::visibleNodes()
{
    std::vector<Node*> nodes;
    if (scenes().running())
        collectVisible(scenes().running(), nodes);
    return nodes;
}

bool Player::isInFront(const Node* one, const Node* other)
{
    const std::vector<Node*> nodes = visibleNodes();
    // A node that is not visible is found at the end of the list, and so counts as behind every
    // visible one.
    return std::ranges::find(nodes, one) < std::ranges::find(nodes, other);
}

Node* Player::findText(const std::string& text) const
{
    const std::string wanted = LanguageManager::getInstace()->getText(text);
    for (Node* node : visibleNodes()) {
        const auto* label = dynamic_cast<Label*>(node);
        const auto* richText = dynamic_cast<RichText*>(node);
        if ((label && label->text() == wanted) || (richText && richText->text() == wanted))
            return node;
    }
    return nullptr;
}

Node* Player::findPicture(const std::string& file) const
{
    if (const Texture* texture = textures().find(file))
        for (Sprite* sprite : findAll<Sprite>())
            if (sprite->texture() == texture)
                return sprite;
    return nullptr;
}

Vec2 Player::middleOf(const Node* node)
{
    if (!node) {
        ADD_FAILURE() << "there is nothing to aim at";
        return {-1, -1};
    }
    const bool drawsItself = dynamic_cast<const Sprite*>(node) || dynamic_cast<const Label*>(node);
    return node->toWorld(drawsItself ? node->size().extent() / 2.f : Vec2(0, 0));
}

void Player::touch(Vec2 location)
{
    pressTouch(location);
    releaseTouch(location);
    frames::step();
}

void Player::tap(Vec2 location)
{
    touch(location);
    // settle() may return at once, so this wait is what keeps two taps in a row from being taken
    // for a double click.
    wait(kReactionSeconds);
    settle();
}

void Player::tapText(const std::string& text)
{
    tapOnceShown([&] { return findText(text); }, text);
}

void Player::tapPicture(const std::string& file)
{
    tapOnceShown([&] { return findPicture(file); }, file);
}

void Player::tapOnceShown(const std::function<Node*()>& look, const std::string& what)
{
    // Both must hold together: a target on a popup that is still sliding in would be aimed at
    // where it no longer is.
    if (frames::playUntil([&] { return isSettled() && look(); }, kPatienceSeconds))
        tap(look());
    else
        ADD_FAILURE() << "never got to tap " << what;
}

void Player::drag(Vec2 from, Vec2 to, float seconds)
{
    // There is at least one step, so even a drag of no duration moves before it lets go. With 0.5
    // s and frames of 0.125 s there are four, at a quarter, half, three quarters and the whole of
    // the way.
    const int steps = std::max(1, static_cast<int>(seconds / mainLoop().frameInterval()));
    pressTouch(from);
    for (int step = 1; step <= steps; ++step) {
        moveTouch(from + (to - from) * (static_cast<float>(step) / steps));
        frames::step();
    }
    releaseTouch(to);
    settle();
}

void Player::pressBack()
{
    releaseBackKey();
    frames::step();
    settle();
}

void Player::leaveApp(float seconds)
{
    mainLoop().enterBackground();
    gameClock().advance(seconds);
    mainLoop().enterForeground();
    settle();
}
