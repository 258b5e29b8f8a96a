#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {

enum class PackError { CannotWrite = 0, Network = 1, NoNewVersion = 2, BadPack = 3 };

// Fetches a version file and a zip, and unpacks the zip into a folder: all of it, or nothing. What the folder
// held before is replaced.
class PackDownloader : public Object {
public:
    // Called on the main thread. Exactly one of `failed` and `succeeded` ends a download.
    struct Callbacks {
        std::function<void(PackError)> failed;
        std::function<void(int percent)> progressed;
        std::function<void()> succeeded;
    };

    static PackDownloader* create(std::string packUrl, std::string versionUrl, std::string directory,
                                  Callbacks callbacks);
    bool init(std::string packUrl, std::string versionUrl, std::string directory, Callbacks callbacks);

    // Forgets which version was unpacked last, so that the next download fetches the pack in any case.
    void forgetVersion();

    // The downloader keeps itself alive until it has reported its end.
    void start();

    // Stops the download, reports nothing more, and leaves no partial file.
    void cancel();

private:
    std::string m_PackUrl;
    std::string m_VersionUrl;
    std::string m_Directory;
    Callbacks m_Callbacks;
    int m_Job = 0; // 0 while no download is under way
};

} // namespace engine
