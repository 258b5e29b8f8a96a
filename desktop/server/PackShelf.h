#pragma once

#include <stop_token>
#include <string>

namespace desktop {

// The episode packs in a folder, each made by the content tool when it is first asked for.
class PackShelf {
public:
    PackShelf(std::string tool, std::string folder);

    // Waits while the pack is made, here or by another thread or process. Gives "" on a failure or a stop.
    std::string fetch(int episode, const std::stop_token& stop) const;

private:
    bool isCurrent(const std::string& pack) const;
    bool make(int episode, const std::string& pack, int lock, const std::stop_token& stop) const;

    std::string m_Tool;
    std::string m_Folder;
};

} // namespace desktop
