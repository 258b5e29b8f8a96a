#pragma once

#include <string>

namespace velmora {

// The addresses and the key that this build was configured with. A launcher may change them before start-up.
struct BuildSettings {
    std::string serverUrl;
    std::string contentUrl; // ends in a slash
    std::string webUrl;     // ends in a slash
    std::string fanPageUrl;
    std::string cipherKey;
};

BuildSettings& buildSettings();

} // namespace velmora
