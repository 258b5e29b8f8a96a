/*
 * Checks how the language is chosen: one set by hand wins, then the locale in LANG, then English.
 */
#include "engine/app/Device.h"

#include "support/Sandbox.h"

#include <cstdlib>

using namespace engine;

namespace {

using Device = Sandbox;

TEST_F(Device, TheLanguageIsTheOneSetElseThatOfTheLocaleElseEnglish)
{
    unsetenv("LANGUAGE");
    const std::pair<const char*, const char*> locales[] = {
        {"de_DE.UTF-8", "de"}, {"ko_KR", "ko"}, {"zh_CN.GB2312", "zh"}, {"C.UTF-8", "en"}, {"", "en"}};
    for (const auto& [locale, code] : locales) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(device::language(), code) << locale;
    }

    device::setLanguage("ja");
    EXPECT_EQ(device::language(), "ja");
    // An empty string withdraws the choice; LANG is still empty from the last round.
    device::setLanguage("");
    EXPECT_EQ(device::language(), "en");
}

} // namespace
