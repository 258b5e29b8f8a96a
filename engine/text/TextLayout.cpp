/*
 * Turns styled runs into placed glyphs in three passes. The runs are first flattened into one list
 * of measured letters, that list is then cut into lines, and each line's letters are given a pen
 * position. The lines are spans and pointers into the letter list, so it must stay alive and must
 * not grow while they are in use. Heights run downwards from 0 into the negative, while the
 * reported size is positive. Blanks count for breaks and advances but yield no glyph.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/FontChoice.h"

#include <utf8.h>

#include <algorithm>

namespace engine {
namespace {

// The same for every font, whatever it says itself, so that a text fits its box alike in every language.
constexpr float kLineBox = 1.15f;

constexpr std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】》〉…・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【《〈(";

struct Letter {
    char32_t character;
    TextLayout::Glyph glyph;
    float capitalMiddle;
    float advance = 0; // with the kerning towards the next letter
};

using Letters = std::span<const Letter>;

bool isBlank(char32_t character)
{
    return character == ' ' || character == '\n';
}

// Control characters, joiners, direction marks and variation selectors.
bool isInvisible(char32_t character)
{
    return (character < ' ' && character != '\n') || (character >= 0x200b && character <= 0x200f) ||
           (character >= 0xfe00 && character <= 0xfe0f) || character == 0xfeff;
}

std::u32string charactersOf(const std::string& text)
{
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text, U'?'));
    // Tabs have to become spaces before the erasing step, which would otherwise drop them as
    // control characters and join the words beside them.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, isInvisible);
    return characters;
}

void appendLetters(std::vector<Letter>& letters, const TextRun& run)
{
    const std::u32string characters = charactersOf(run.text);
    if (characters.empty() || run.fontSize <= 0)
        return;
    const FontChoice fonts(run.fontFile, characters);
    if (!fonts.own())
        return;

    const auto size = static_cast<float>(run.fontSize);
    for (const char32_t character : characters) {
        Font* font = character == '\n' ? fonts.own() : fonts.fontFor(character);
        const unsigned index = font->glyphOf(character);
        // Kerning widens or narrows the previous letter, so it applies only when both letters come
        // from the same font. The previous letter may belong to an earlier run; the size used is
        // then that of the new run.
        if (!letters.empty() && letters.back().glyph.font == font)
            letters.back().advance += font->kerning(letters.back().glyph.index, index) * size;
        letters.push_back({character,
                           {font, index, size, run.color, {0, 0}, run.isLink},
                           fonts.own()->capitalMiddle() * size,
                           font->advance(index) * size});
    }
}

bool mayBreakBetween(char32_t left, char32_t right)
{
    // The prohibitions come first and win over the rule below: an ideograph followed by "。" stays
    // with it although ideographs otherwise allow a break on either side.
    if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos)
        return false;
    return left == ' ' || isIdeographic(left) || isIdeographic(right);
}

// How many of the letters make the next line, with the blanks or the "\n" that end it.
std::size_t lineLength(Letters letters, float maxWidth)
{
    // With advances of 10 and a limit of 35, "ab cd" reaches 40 at "c". The break noted there is
    // 3, so the line is "ab " and the rest is "cd".
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == '\n')
            return i + 1;
        width += letters[i].advance;
        // A blank never overflows a line, so spaces may hang over the limit. The first letter is
        // accepted at any width, which keeps the result at 1 or more and lets the loop in linesOf
        // end.
        if (i == 0 || isBlank(character))
            continue;
        // Noted before the width is checked, because the letter that overflows may itself be the
        // one to start the next line.
        if (mayBreakBetween(letters[i - 1].character, character))
            lastBreak = i;
        if (maxWidth > 0 && width > maxWidth)
            return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

struct Line {
    Letters letters;
    const Letter* tallest;
    float width = 0;
};

std::vector<Line> linesOf(Letters rest, float maxWidth)
{
    std::vector<Line> lines;
    while (!rest.empty()) {
        Letters letters = rest.first(lineLength(rest, maxWidth));
        rest = rest.subspan(letters.size());
        // Chosen before the blanks are cut off, so that a line holding only "\n" still has a
        // letter to take its height from.
        const Letter* tallest = &*std::ranges::max_element(letters, {}, [](const Letter& l) { return l.glyph.size; });

        // The last line keeps its trailing spaces in its width unless it ends in "\n".
        const bool isBroken = !rest.empty() || letters.back().character == '\n';
        while (isBroken && !letters.empty() && isBlank(letters.back().character))
            letters = letters.first(letters.size() - 1);

        Line& line = lines.emplace_back(Line{letters, tallest});
        for (const Letter& letter : letters)
            line.width += letter.advance;
    }
    return lines;
}

} // namespace

TextLayout TextLayout::of(std::span<const TextRun> runs, const TextFlow& flow)
{
    std::vector<Letter> letters;
    for (const TextRun& run : runs)
        appendLetters(letters, run);
    const std::vector<Line> lines = linesOf(letters, flow.maxLineWidth);

    TextLayout layout;
    // The widest line has to be known before any is placed, as alignment shares out the room
    // within that width and not within maxLineWidth.
    for (const Line& line : lines)
        layout.size.width = std::max(layout.size.width, line.width);

    float top = 0;
    for (const Line& line : lines) {
        // Capitals stand in the middle of the line's box.
        const float box = line.tallest->glyph.size * kLineBox;
        // At size 20 the box is 23 high. With a capitalMiddle of 7 the first baseline is at 0 -
        // 11.5 - 7 = -18.5.
        Vec2 pen((layout.size.width - line.width) * shareOnLeft(flow.alignment),
                 top - box / 2 - line.tallest->capitalMiddle);
        for (const Letter& letter : line.letters) {
            if (!isBlank(letter.character))
                layout.glyphs.emplace_back(letter.glyph).pen = pen;
            pen.x += letter.advance;
        }
        // The last line's value remains: its full box below its top. Two lines with boxes of 23
        // and a lineHeight of 30 give 23 + 30 = 53.
        layout.size.height = box - top;
        top -= flow.lineHeight > 0 ? flow.lineHeight : box;
    }
    return layout;
}

float shareOnLeft(HorizontalAlign alignment)
{
    return alignment == HorizontalAlign::Left ? 0 : alignment == HorizontalAlign::Center ? 0.5f : 1;
}

} // namespace engine
