#pragma once

#include "support/GameTest.h"

#include <initializer_list>
#include <iterator>
#include <random>

// A whole-game test that follows from one seed: VELMORA_SEED, or a fixed one. It prints the command that replays it
// before it starts, so that the line is there even when a sanitizer ends the process.
class JourneyTest : public GameTest {
protected:
    JourneyTest();

    // Under `./test --long`.
    static bool isLong();

    // These draw from `generator`.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }
    bool oneIn(int times) { return between(1, times) == 1; }
    template <class Range>
    auto anyOf(const Range& choices)
    {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T anyOf(std::initializer_list<T> choices)
    {
        return anyOf<std::initializer_list<T>>(choices);
    }

    const unsigned seed;
    // The test's own, apart from the game's. It starts from the seed and the test's name, so no two tests run alike.
    std::mt19937 generator;
};
