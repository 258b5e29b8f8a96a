#pragma once

#include <string>
#include <string_view>

// The desktop's stand-in for the host's cipher: Base64 of the bytes XORed with the repeating key; it keeps no secrets.
namespace desktop {

std::string encode(std::string_view key, std::string_view text);

// Gives "" for a text that is not Base64.
std::string decode(std::string_view key, std::string_view text);

} // namespace desktop
