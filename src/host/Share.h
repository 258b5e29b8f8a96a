#pragma once

#include <string>

// What all shares have in common.
namespace velmora {

// Shares the page with the social login, else the text with the picture. Both paths lie below their share folders.
void share(const std::string& page, const std::string& textCode, const std::string& picture);

std::string stageClearPage(int stage);

} // namespace velmora
