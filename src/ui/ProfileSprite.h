#pragma once

#include "engine/scene/Sprite.h"
#include "util/Engine.h"

namespace engine {
struct HttpResponse;
}

namespace velmora {

// A player's picture fitted into a box: downloaded from its address, with a placeholder where that fails.
class ProfileSprite : public Sprite {
public:
    static ProfileSprite* create() { return make<ProfileSprite>(); }
    static ProfileSprite* create(const std::string& address, const std::string& placeholder, int width, int height)
    {
        return make<ProfileSprite>(address, placeholder, width, height);
    }
    bool init() { return true; }
    bool initWithParams(const std::string& address, const std::string& placeholder, int width, int height);

    // Starts a download; the answer to an earlier one is then ignored.
    void refreshAndDownloadInternal();
    // The same, with all the retries again.
    void reDownload();
    void downloadFailed();
    bool isDownloaded() const;

    static void setRetryLimit(int limit) { m_RetryLimit = limit; }

private:
    void showFitted(Texture* texture);
    void onDownloaded(const HttpResponse& response);

    static inline int m_RetryLimit = 3;

    std::string m_Address;
    Size m_Box;
    int m_PendingRequest = 0;
    int m_RetryCount = 0;
};

} // namespace velmora
