/*
 * Reads the seed from the environment, then gives std::rand the bare seed and the generator the
 * seed plus the hash of the test's full name.
 */
#include "support/JourneyTest.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

constexpr unsigned kUsualSeed = 1;

unsigned chosenSeed()
{
    const char* text = std::getenv("VELMORA_SEED");
    // Text that is no number gives the seed 0, not the usual one.
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : kUsualSeed;
}

} // namespace

JourneyTest::JourneyTest() : seed(chosenSeed())
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("{}.{}", test->test_suite_name(), test->name());

    generator.seed(seed + std::hash<std::string>()(name));
    std::srand(seed);

    fmt::print("To replay: VELMORA_SEED={} ./test {}'{}'\n", seed, isLong() ? "--long " : "", name);
    std::fflush(stdout);
}

bool JourneyTest::isLong()
{
    return std::getenv("VELMORA_LONG");
}
