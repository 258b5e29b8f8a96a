/*
 * Slides six blade pictures between a closed and an open place over the stage, together with a
 * banner that comes from below and leaves upwards. Both directions are action sequences on the
 * blades, their holder and the banner, and each start stops what the other left running. The
 * covered nodes are shown the moment opening begins and hidden only when the blades have met. The
 * opening callback waits in m_Callback until the banner's sequence ends.
 */
#include "stage/ScreenShutter.h"

#include "data/GameConfig.h"
#include "frame/BaseLayer.h"
#include "ui/Kit.h"
#include "ui/SoundManager.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

struct Blade {
    const char* file;
    Vec2 closed;
    Vec2 open;
};

// Blade i of this table is child i of m_Blades, so the holder must get no other children and keep
// this order.
const Blade kBlades[] = {
    {"images/stage/shutter_01.png", {157, 151}, {477, 490}},
    {"images/stage/shutter_02.png", {239, 86}, {720, -42}},
    {"images/stage/shutter_03.png", {228, -163}, {283, -477}},
    {"images/stage/shutter_04.png", {-154, -154}, {-463, -486}},
    {"images/stage/shutter_05.png", {-237, -96}, {-723, -30}},
    {"images/stage/shutter_06.png", {-226, 157}, {-287, 483}},
};

constexpr float kClosingSeconds = 0.5f;

// One content height: added to the centre it takes the banner off the top, subtracted it puts the
// banner below the screen.
Vec2 screenUp()
{
    return {0, GameConfig::getInstance()->m_ContentHeight};
}

TextBox* stageWord()
{
    return kit::text("common_button_stage", {300, 85}, "popup_grobold_001", 60);
}

} // namespace

bool ScreenShutter::initWithParams(bool isLandmark)
{
    m_Blades = add(Node::create(), GameConfig::center());
    // Scales the places in kBlades along with the pictures, so the table needs no knowledge of the
    // screen's size.
    m_Blades->setScale(GameConfig::getInstance()->m_FillScale960 * BaseLayer::kBleed);
    for (const Blade& blade : kBlades)
        m_Blades->add(kit::picture(blade.file), blade.closed);

    m_Banner = add(Node::create(), GameConfig::center());
    if (isLandmark) {
        m_Banner->add(kit::picture("images/stage/landmark_badge.png"), {0, 43});
        m_Banner->add(stageWord(), {0, -103});
    } else {
        addStepBanner(1, -70);
    }
    return true;
}

void ScreenShutter::addStepBanner(int step, int numberX)
{
    Node* label = Node::create();
    // Puts the label's origin in the middle of the 300 by 300 picture it is rendered into below,
    // as its parts lie on both sides of that origin.
    label->setPosition({150, 150});
    label->add(stageWord(), {0, 40});
    label->add(kit::label("/5", {150, 85}, "popup_grobold_002", 60, ALIGN_LEFT_MIDDLE), {50, -40});
    label->add(kit::label(std::to_string(step), {100, 85}, "popup_grobold_003", 60, ALIGN_RIGHT_MIDDLE),
               {numberX, -40});

    m_Banner->add(kit::picture("images/common/character/find.png"), {0, 75});
    m_Banner->add(CommonUtil::renderToSprite(label, {300, 300}), {0, -115});
}

void ScreenShutter::setCovered(std::vector<Node*> covered)
{
    m_Covered = std::move(covered);
    showCovered(false);
}

void ScreenShutter::showCovered(bool shown)
{
    for (Node* node : m_Covered)
        node->setVisible(shown);
}

void ScreenShutter::openShutter(std::function<void()> callback, bool playSound)
{
    m_Callback = std::move(callback);
    // Cancels the delayed hiding of a closeShutter from less than half a second ago, which would
    // blank the stage behind open blades.
    m_Blades->stopActions();
    showCovered(true);
    for (std::size_t i = 0; i < std::size(kBlades); ++i) {
        Node* blade = m_Blades->children()[i];
        blade->stopActions();
        blade->run(sequence(moveTo(0.7f, kBlades[i].open, Ease::BackOut), hide()));
    }

    m_Banner->stopActions();
    // The blades are away after 0.7 seconds; the banner waits 0.5 and moves for 0.7, so the
    // callback comes 1.2 seconds after the start.
    m_Banner->run(
        sequence(wait(0.5f), moveBy(0.7f, screenUp(), Ease::BackOut), call([this] { onAnimationComplete(); })));
    if (playSound)
        SoundManager::getInstance()->playSound("sound/stage/stage_start.mp3");
}

void ScreenShutter::closeShutter(bool showBanner, int step)
{
    for (std::size_t i = 0; i < std::size(kBlades); ++i) {
        Node* blade = m_Blades->children()[i];
        blade->stopActions();
        blade->run(sequence(show(), moveTo(kClosingSeconds, kBlades[i].closed, Ease::BackIn)));
    }
    m_Blades->stopActions();
    // Runs on the holder, not on a blade, so that openShutter can stop it apart from the blades'
    // own moves.
    m_Blades->run(sequence(wait(kClosingSeconds), call([this] { showCovered(false); })));

    // This also stops a pending onAnimationComplete, and with it the callback of an opening that
    // was cut short.
    m_Banner->stopActions();
    m_Banner->removeChildren();
    m_Banner->setPosition(GameConfig::center() - screenUp());
    if (showBanner)
        addStepBanner(step, -78);
    m_Banner->run(sequence(wait(0.5f), moveTo(0.5f, GameConfig::center(), Ease::BackOut)));
}

void ScreenShutter::onAnimationComplete()
{
    m_Banner->removeChildren();
    // Emptied before the call, since the callback may open the shutter again and store a new one.
    if (const auto callback = std::exchange(m_Callback, nullptr))
        callback();
}

} // namespace velmora
