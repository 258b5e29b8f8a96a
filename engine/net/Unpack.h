#pragma once

#include "engine/net/PackDownloader.h"

#include <optional>
#include <stop_token>

namespace engine {

// Unpacks a zip that came from outside into a new folder. On an error the log says why, and the folder holds a part.
std::optional<PackError> unpack(const std::string& zipFile, const std::string& folder, const std::stop_token& stop);

} // namespace engine
