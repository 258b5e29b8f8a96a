/*
 * Advances the game frame by frame on a clock that moves when told to, so that a test's seconds do
 * not depend on the speed of the machine. play() and playUntil() turn seconds into a number of
 * step() calls, and the two settings kept here decide whether a step waits for transfers and
 * whether it draws.
 */
#include "support/Frames.h"

#include "engine/app/MainLoop.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace frames {
namespace {

constexpr double kLongestTransferSeconds = 300;

bool waitsForTransfers = true;
int drawingInterval = 0;
long frameCount = 0;

long framesIn(float seconds)
{
    return std::lround(seconds / mainLoop().frameInterval());
}

} // namespace

void step()
{
    // Waiting comes before the clock moves, so a slow transfer costs no game time.
    if (waitsForTransfers && !waitForPendingWork(kLongestTransferSeconds))
        ADD_FAILURE() << "a transfer never ended";
    gameClock().advance(mainLoop().frameInterval());
    mainLoop().update();
    if (drawingInterval > 0 && ++frameCount % drawingInterval == 0) {
        // Reading a pixel finishes the frame, as a shown window's swap does; the offscreen one does not.
        mainLoop().draw();
        renderer().readPixel(0, 0);
    }
}

void play(float seconds)
{
    playUntil([] { return false; }, seconds);
}

bool playUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and again after the last: six frames allow
    // seven tests, and zero seconds still allow one.
    for (long left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void setWaitingForTransfers(bool waiting)
{
    waitsForTransfers = waiting;
}

void drawEvery(int frames)
{
    drawingInterval = frames;
}

Rgba pixelAt(Vec2 point)
{
    const Image screen = mainLoop().screenshot();
    const Vec2 pixel = view().viewport().origin() + point * view().density();
    // Image rows run from the top while design points run from the bottom, so y = 0 reads row
    // height - 1.
    return screen.at(static_cast<int>(pixel.x), screen.height - 1 - static_cast<int>(pixel.y));
}

void screenshot(const std::string& name)
{
    const char* folder = std::getenv("VELMORA_SCREENS");
    if (!folder) {
        mainLoop().draw();
        return;
    }
    files::createDirectory(folder);
    EXPECT_TRUE(mainLoop().screenshot().savePng(std::string(folder) + "/" + name + ".png"));
}

} // namespace frames
