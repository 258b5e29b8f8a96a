#include "content/tool/Flags.h"

#include "content/tool/Svg.h"

#include <fmt/core.h>

namespace content {
namespace {

// How a 4:3 drawing becomes a 2:1 flag. Stripes may stretch; an emblem keeps its shape and its field grows instead.
enum class Widen { Stretch, BothSides, Fly };

struct Country {
    const char* code;
    Widen widen;
};

constexpr Country kCountries[] = {
    {"ae", Widen::Stretch},   {"at", Widen::Stretch},   {"au", Widen::Stretch},   {"br", Widen::BothSides},
    {"ca", Widen::BothSides}, {"ch", Widen::BothSides}, {"cn", Widen::Fly},       {"cz", Widen::Stretch},
    {"de", Widen::Stretch},   {"es", Widen::Fly},       {"fr", Widen::Stretch},   {"gb", Widen::Stretch},
    {"id", Widen::Stretch},   {"it", Widen::Stretch},   {"jp", Widen::BothSides}, {"kr", Widen::BothSides},
    {"pt", Widen::BothSides}, {"ru", Widen::Stretch},   {"th", Widen::Stretch},   {"tr", Widen::Fly},
    {"us", Widen::Stretch},   {"vn", Widen::BothSides},
};

// Twice the size on screen, which is as far as a texture shrinks without losing thin stripes.
constexpr int kFlagWidth = 128;
constexpr int kFlagHeight = 64;

struct Language {
    const char* code;
    const char* country;
    const char* ownName;
    const char* font;
};

constexpr Language kLanguages[] = {
    {"en", "us", "English", "Dosis"},
    {"de", "de", "Deutsch", "Dosis"},
    {"fr", "fr", "Français", "Dosis"},
    {"es", "es", "Español", "Dosis"},
    {"pt", "br", "Português", "Dosis"},
    {"kr", "kr", "한국어", "NanumGothic"},
    {"ja", "jp", "日本語", "WenQuanYi Micro Hei"},
    {"zh", "cn", "简体中文", "WenQuanYi Micro Hei"},
};

// A paper ticket with a frame for the flag. The game puts its check box on the right end.
constexpr char kLanguageRow[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="238" height="49">
  <rect x="2" y="4" width="234" height="43" rx="10" fill="#c9a56b"/>
  <rect x="2.5" y="2.5" width="233" height="42" rx="10" fill="#fff4dc" stroke="#c9a56b"/>
  <rect x="11" y="8" width="40" height="31" rx="2" fill="#8a5a2b"/>
  <text x="62" y="32" font-family="{}" font-weight="800" font-size="23" fill="#5f2b11">{}</text>
</svg>)";

Image widened(const Image& flag, Widen widen)
{
    if (widen == Widen::Stretch)
        return flag;

    // The outermost pixels of some drawings are only partly covered, and would smear.
    constexpr int kRim = 2;
    const Image inner = flag.cropped({kRim, 0, flag.width() - 2 * kRim, flag.height()});
    const int width = inner.height() * kFlagWidth / kFlagHeight;
    return inner.cropped({widen == Widen::Fly ? 0 : (inner.width() - width) / 2, 0, width, inner.height()});
}

} // namespace

void saveFlags(const std::string& drawings, const std::string& imagesFolder)
{
    const auto flagOf = [&](const char* country) { return renderSvgFile(fmt::format("{}/{}.svg", drawings, country)); };

    for (const auto& [code, widen] : kCountries) {
        const Image flag = widened(flagOf(code), widen).scaled(kFlagWidth, kFlagHeight);
        flag.save(fmt::format("{}/common/flag/{}.png", imagesFolder, code));
    }

    for (const Language& language : kLanguages) {
        Image row = renderSvgText(fmt::format(kLanguageRow, language.font, language.ownName));
        row.draw(flagOf(language.country).scaled(36, 27), 13, 10);
        row.save(fmt::format("{}/popup/common/lang_{}.png", imagesFolder, language.code));
    }
}

} // namespace content
