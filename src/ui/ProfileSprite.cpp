/*
 * Shows a player's picture from the texture cache, or else a placeholder, and tries to download
 * the picture where that is allowed. A finished download is stored in the cache under its address,
 * so later sprites with that address find it there.
 */
#include "ui/ProfileSprite.h"

#include "data/UserInfo.h"
#include "engine/gfx/TextureCache.h"
#include "engine/net/Http.h"
#include "host/HostBridge.h"
#include "ui/ImageManager.h"

#include <algorithm>

namespace velmora {

bool ProfileSprite::initWithParams(const std::string& address, const std::string& placeholder, int width, int height)
{
    m_Address = address;
    m_Box = {width, height};
    if (isDownloaded()) {
        showFitted(textures().find(address));
        return true;
    }

    showFitted(ImageManager::getTexture(placeholder));
    const bool downloadable = !address.empty() && address.find('G') == address.npos;
    if (downloadable && !UserInfo::getInstance()->m_IsGuest && checkInternetConnected()) {
        // The placeholder is hidden during the download; showFitted or the last failed try shows
        // the sprite again.
        setVisible(false);
        refreshAndDownloadInternal();
    }
    return true;
}

void ProfileSprite::showFitted(Texture* texture)
{
    setTexture(texture);
    // The smaller ratio keeps the whole picture in the box: 200 by 50 in a box of 100 by 100 is
    // scaled by 0.5.
    if (texture)
        setScale(std::min(m_Box.width / width(), m_Box.height / height()));
    setVisible(true);
}

void ProfileSprite::refreshAndDownloadInternal()
{
    // Each request takes a new number, so a late answer to an earlier one is ignored.
    sendHttp({.url = m_Address, .tag = m_Address + std::to_string(m_RetryCount)},
             whileAlive(this, [this, request = ++m_PendingRequest](const HttpResponse& response) {
                 if (request == m_PendingRequest)
                     onDownloaded(response);
             }));
}

void ProfileSprite::reDownload()
{
    m_RetryCount = 0;
    refreshAndDownloadInternal();
}

void ProfileSprite::onDownloaded(const HttpResponse& response)
{
    // A body that cannot be decoded counts as a failed download too, even when the request itself
    // succeeded.
    const auto image = response.succeeded || response.code == 200 ? Image::decode(response.body) : std::nullopt;
    if (!image) {
        downloadFailed();
        return;
    }

    m_RetryCount = 0;
    showFitted(textures().add(m_Address, *image));
}

void ProfileSprite::downloadFailed()
{
    ++m_PendingRequest;
    // With a limit of 3, three retries follow the first failure, and the fourth failure ends the
    // tries.
    if (++m_RetryCount > m_RetryLimit)
        setVisible(true);
    else
        refreshAndDownloadInternal();
}

bool ProfileSprite::isDownloaded() const
{
    return textures().find(m_Address);
}

} // namespace velmora
