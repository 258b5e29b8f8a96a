/*
 * Converts numbers, durations and texts without keeping state. Text is handled as UTF-8 bytes:
 * small byte tests tell where a character begins and serve cut, getShortName and the validity
 * check. The format templates pass their arguments to formatArguments, which tries printf rules,
 * falls back to filling the bare "%s", and cuts the result at a character's edge. Splitting is the
 * base of replaceAll, of that fallback and of getShortName.
 */
#include "util/StringUtil.h"

#include "ui/LanguageManager.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>

namespace velmora {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

bool isUpper(char byte)
{
    return byte >= 'A' && byte <= 'Z';
}

bool isUnreserved(char byte)
{
    return isDigit(byte) || isUpper(byte) || (byte >= 'a' && byte <= 'z') || byte == '-' || byte == '.' ||
           byte == '_' || byte == '~';
}

bool isContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

// The bytes of the character that begins with `lead`; 0 when no character does.
std::size_t sequenceLength(char lead)
{
    // The leading one bits give the length: 0xe3 is 11100011, so three bytes. A single one marks a
    // continuation byte, which cannot begin a character.
    const int ones = std::countl_one(static_cast<unsigned char>(lead));
    if (ones == 0)
        return 1;
    return ones >= 2 && ones <= 4 ? ones : 0;
}

std::string argumentText(const fmt::printf_args::format_arg& argument)
{
    const auto text = []<class T>(T value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, fmt::string_view>)
            return fmt::format("{}", value);
        else
            return std::string();
    };
    return fmt::visit_format_arg(text, argument);
}

std::string fillPlaceholders(std::string_view pattern, fmt::printf_args args)
{
    // An argument goes before each piece but the first: "%s of %s" with only 3 given becomes "3 of
    // ". Other specifiers stay in the text as they are.
    const std::vector<std::string> pieces = StringUtil::split(pattern, "%s");
    std::string text = pieces.front();
    for (int i = 1; i < std::ssize(pieces); ++i)
        text += argumentText(args.get(i - 1)) + pieces[i];
    return text;
}

} // namespace

int StringUtil::getStoI(std::string_view text)
{
    // Copied because strtoll needs a terminating zero. It skips leading white space and saturates
    // to long long, and the clamp narrows that to int: " 42nd" gives 42.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

std::string StringUtil::getItoS(int number)
{
    return std::to_string(number);
}

std::string StringUtil::getFtoS(float number)
{
    return fmt::format("{:.2f}", number);
}

std::string StringUtil::formatArguments(std::string_view pattern, fmt::printf_args args)
{
    std::string text;
    try {
        text = fmt::vsprintf(fmt::string_view(pattern), args);
    } catch (const fmt::format_error&) {
        text = fillPlaceholders(pattern, args);
    }
    text.resize(cut(text, kFormatLimit).size());
    return text;
}

std::string_view StringUtil::cut(std::string_view text, std::size_t bytes)
{
    // The byte at this index is the first one left out; while it is a continuation byte, the cut
    // lies inside a character. For "é", which is c3 a9, a limit of 1 gives an empty text.
    while (bytes > 0 && bytes < text.size() && isContinuation(text[bytes]))
        --bytes;
    return text.substr(0, bytes);
}

std::string StringUtil::getMonth(int month)
{
    constexpr std::array kMonths = {"Jan.", "Feb.", "Mar.",  "Apr.", "May",  "Jun.",
                                    "Jul.", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
    return month >= 1 && month <= std::ssize(kMonths) ? kMonths[month - 1] : "";
}

bool StringUtil::isNumber(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, isDigit);
}

std::string StringUtil::toLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& byte : lower) {
        if (isUpper(byte))
            byte += 'a' - 'A';
    }
    return lower;
}

bool StringUtil::checkInternationalChar(std::string_view text)
{
    return std::ranges::any_of(text, [](char byte) { return (byte & 0x80) != 0; });
}

// Laxer than a decoder: it checks the shape of each sequence, and lets overlong forms pass.
bool StringUtil::utf8_check_is_valid(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text[0]);
        // The length is tested before the rest is looked at, here and in the surrogate test below,
        // so a sequence cut off at the end fails without a read past it.
        if (length == 0 || length > text.size() || !std::ranges::all_of(text.substr(1, length - 1), isContinuation))
            return false;
        // Surrogates, U+D800 to U+DFFF, would be ed a0 80 to ed bf bf; ed 9f bf just below them is
        // valid.
        const bool isSurrogate = text[0] == '\xed' && (text[1] & 0xa0) == 0xa0;
        if (isSurrogate)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

void StringUtil::split(std::string_view text, std::vector<std::string>& out, std::string_view delimiter)
{
    // An empty delimiter would be found at 0 forever, so it leaves the text whole.
    for (std::size_t end = 0; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    out.emplace_back(text);
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    split(text, pieces, delimiter);
    return pieces;
}

std::string StringUtil::replaceAll(std::string text, std::string_view search, std::string_view replacement)
{
    return fmt::to_string(fmt::join(split(text, search), replacement));
}

std::string StringUtil::getShortName(const std::string& name)
{
    const std::vector<std::string> words = split(name, " ");
    if (words.size() < 2)
        return name;

    const std::string& last = words.back();
    // Takes the first character with all its bytes. A name that ends in a space has an empty last
    // word and gives "Red.".
    const auto initialEnd = last.empty() ? last.end() : std::find_if_not(last.begin() + 1, last.end(), isContinuation);
    return format("%s.%s", words.front(), std::string(last.begin(), initialEnd));
}

std::string StringUtil::getIntToZeroString(int value, int width)
{
    const std::string text = getItoS(value);
    // Adds one zero at most, whatever the width: 7 gives "07" for 2 and for 3.
    return text.size() == 1 && width > 1 ? "0" + text : text;
}

std::string StringUtil::getSecondToTimeString(int seconds, bool compact, bool withDays)
{
    const int days = withDays ? seconds / kSecondsPerDay : 0;
    const int hours = (seconds - days * kSecondsPerDay) / kSecondsPerHour;
    const bool showsDays = withDays && (!compact || days > 0);

    std::string text = showsDays ? getItoS(days) + "D " : "";
    // Hours stay once days are shown, even at 0: compact 86400 with days gives "1D 00:00:00",
    // while 61 gives "01:01". Without days they run past 24, so 90000 gives "25:00:00".
    if (showsDays || !compact || hours != 0)
        text += getIntToZeroString(hours, 2) + ":";
    return text + getIntToZeroString(seconds % kSecondsPerHour / kSecondsPerMinute, 2) + ":" +
           getIntToZeroString(seconds % kSecondsPerMinute, 2);
}

std::string StringUtil::getUnlimitedTimeString(int seconds)
{
    if (seconds < 100 * kSecondsPerHour)
        return getSecondToTimeString(seconds, false, false);
    return format(LanguageManager::getInstace()->getText("common_txt_day"), getItoS(seconds / kSecondsPerDay));
}

std::string StringUtil::getStringToPrice(int number)
{
    // Widened by llabs so that INT_MIN has a positive counterpart; the sign is put back
    // afterwards.
    const std::string digits = fmt::format("{}", fmt::group_digits(std::llabs(number)));
    return number < 0 ? "-" + digits : digits;
}

std::string StringUtil::toString(const void* pointer)
{
    return pointer ? fmt::format("{}", pointer) : "0";
}

std::string StringUtil::url_encode(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    for (const char byte : text) {
        // The slash is encoded too, so this suits one component of an address, not a whole one.
        // The cast keeps bytes above 0x7f from counting as negative: "é" gives "%c3%a9".
        if (isUnreserved(byte))
            encoded += byte;
        else
            encoded += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

} // namespace velmora
