#pragma once

#include "desktop/server/PlayerRecord.h"

#include <string>

namespace desktop {

// Keeps the player's record as "server.json" in a folder, with the version before it to fall back on.
class RecordFile {
public:
    explicit RecordFile(const std::string& folder);

    // A damaged file is set aside; with no sound version left, the player is new.
    PlayerRecord load() const;

    // A kill at any moment leaves either the old record or the new one.
    bool save(const PlayerRecord& record) const;

private:
    std::string m_Path;
};

} // namespace desktop
