#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Turns numbers, prices and durations into texts, and splits, formats and encodes texts.
class StringUtil {
public:
    static constexpr std::size_t kFormatLimit = 511;

    // The leading decimal number, or 0; one beyond the range of int saturates.
    static int getStoI(std::string_view text);
    static std::string getItoS(int number);
    // With two decimals.
    static std::string getFtoS(float number);

    // printf for texts on screen, cut to kFormatLimit bytes: build paths and addresses with fmt::format instead.
    // A pattern that does not fit its arguments only has its "%s" filled, as far as there are arguments.
    template <class... Args>
    static std::string format(std::string_view pattern, const Args&... args)
    {
        return formatArguments(pattern, fmt::make_printf_args(args...));
    }
    template <class... Args>
    static void formatStr(std::string* out, std::string_view pattern, const Args&... args)
    {
        *out = format(pattern, args...);
    }

    // The longest start of the text that has at most `bytes` bytes and splits no character.
    static std::string_view cut(std::string_view text, std::size_t bytes);

    static std::string getMonth(int month);
    static bool isNumber(std::string_view text);
    static std::string toLowerCase(std::string_view text);
    // True when the text holds a character outside ASCII.
    static bool checkInternationalChar(std::string_view text);
    static bool utf8_check_is_valid(std::string_view text);

    // Empty pieces count, so there is always at least one. The first form appends to `out`.
    static void split(std::string_view text, std::vector<std::string>& out, std::string_view delimiter);
    static std::vector<std::string> split(std::string_view text, std::string_view delimiter);
    static std::string replaceAll(std::string text, std::string_view search, std::string_view replacement);

    // "Red Fox Hill" gives "Red.H".
    static std::string getShortName(const std::string& name);
    static std::string getIntToZeroString(int value, int width);
    // "1D 01:01:01"; compact leaves out days and hours that are 0.
    static std::string getSecondToTimeString(int seconds, bool compact, bool withDays);
    // "99:59:59", and whole days in the player's language from 100 hours on.
    static std::string getUnlimitedTimeString(int seconds);
    // "1,234,567".
    static std::string getStringToPrice(int number);
    static std::string toString(const void* pointer);
    static std::string url_encode(std::string_view text);

private:
    static std::string formatArguments(std::string_view pattern, fmt::printf_args args);
};

} // namespace velmora
