#include "content/tool/stages/SheetFigures.h"

#include "content/tool/Svg.h"

#include <fmt/core.h>

#include <algorithm>

namespace content {
namespace {

struct SheetFigure {
    char32_t character;
    // Drawn standing on the origin with y up, as the sheet draws.
    std::string_view drawing;
    // How far it reaches to either side and upwards, in the sheet's units.
    float halfWidth;
    float height;
};

// clang-format off
constexpr SheetFigure kSheetFigures[] = {
    {U'\uE000', R"svg(<use href="#boat"/>)svg", 10, 22},
    {U'\uE001', R"svg(<use href="#street-lamp"/>)svg", 6, 51},
    {U'\uE002', R"svg(<use href="#park-tree"/>)svg", 10, 27},
    {U'\uE003', R"svg(<use href="#blossom-tree"/>)svg", 10, 27},
    {U'\uE004', R"svg(<use href="#autumn-tree"/>)svg", 10, 27},
    {U'\uE005', R"svg(<use href="#pine"/>)svg", 8, 30},
    {U'\uE006', R"svg(<use href="#palm"/>)svg", 16, 42},
    {U'\uE007', R"svg(<use href="#figure" class="navy"/>)svg", 4, 18},
    {U'\uE008', R"svg(<use href="#figure" class="red"/>)svg", 4, 18},
    {U'\uE009', R"svg(<use href="#figure" class="forest"/>)svg", 4, 18},
    {U'\uE00A', R"svg(<g stroke-width=".6"><use href="#flag" class="red"/></g>)svg", 10, 15},
    {U'\uE00B', R"svg(<g stroke-width=".6"><use href="#flag" class="navy"/></g>)svg", 10, 15},
};
// clang-format on
// The trees stand in the order of their kinds.
constexpr char32_t kFirstTree = U'\uE002';

// Big enough for the largest prop, as the emoji are.
constexpr int kSide = 136;
constexpr int kMargin = 4;

Figure drawn(const LandmarkArt& art, const SheetFigure& figure)
{
    const float scale = std::min((kSide - 2 * kMargin) / (2 * figure.halfWidth), (kSide - 2 * kMargin) / figure.height);
    const int width = static_cast<int>(2 * figure.halfWidth * scale) + 2 * kMargin;
    const int height = static_cast<int>(figure.height * scale) + 2 * kMargin;
    const std::string body = fmt::format(R"svg(<g transform="translate({} {}) scale({} {})">{}</g>)svg", width / 2.f,
                                         height - kMargin, scale, -scale, figure.drawing);
    return Figure::fromPicture(renderSvgText(art.drawing(width, height, body)));
}

} // namespace

std::map<char32_t, Figure> drawSheetFigures(const LandmarkArt& art)
{
    std::map<char32_t, Figure> figures;
    for (const SheetFigure& figure : kSheetFigures)
        figures.emplace(figure.character, drawn(art, figure));
    return figures;
}

LandmarkThings landmarkThings(const std::string& tree)
{
    const auto kind = std::ranges::find(kTreeKinds, tree) - std::ranges::begin(kTreeKinds);
    return {U"🎈🛩🚁🕊🪁🪂🦋🐦🦅✈",
            std::u32string(U"\uE001\uE001\uE007\uE008\uE009\uE00A\uE00B⛲🚲") + static_cast<char32_t>(kFirstTree + kind),
            U"\uE000\uE000⛵🚤"};
}

Theme LandmarkThings::theme() const
{
    return {air, ground, water};
}

} // namespace content
