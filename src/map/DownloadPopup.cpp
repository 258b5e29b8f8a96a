/*
 * Replaces the picture packs on disk with the current episode's and reports the outcome through
 * m_Result. One node, m_StateNode, holds whatever changes: the offer, the request to check the
 * connection, or the offer with a loading bar. The download button leads to PackDownloader, whose
 * callbacks are tied to the popup's life by whileAlive. While the transfer runs the player has no
 * way out; a network failure gives the choice back, and any other ending closes the popup.
 */
#include "map/DownloadPopup.h"

#include "data/GameConfig.h"
#include "data/SettingKeys.h"
#include "data/StageFiles.h"
#include "data/UserInfo.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "host/HostBridge.h"
#include "ui/Kit.h"

namespace velmora {

bool DownloadPopup::initWithParams(int stage, bool landmark)
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    // Neither value chooses the pack, which follows from the current episode alone. They are kept
    // for onSuccessCallback.
    m_Stage = stage;
    m_IsLandmark = landmark;

    place(kit::brownFrame({565, 416}), {0, 1});
    place(kit::brownPanel({497, 142}), {0, 49});
    place(kit::title("popup_title_download", {480, 50}), {0, 163});
    place(kit::panelWindow({497, 166}, {0, 63}))
        ->add(kit::picture("images/common/character/normal.png", {181, 154}), {-80, 53});
    m_StateNode = place(Node::create());
    m_StateNode->setCascading(true);
    m_DownloadButton = place(kit::yellowButton("common_button_download", [this] { onStartDownload(); }), {0, -149});
    m_CloseButton = place(kit::closeButton([this] { onCloseHandler(); }), {269, 195});

    createDownload();
    return true;
}

void DownloadPopup::createDownload()
{
    showState("popup_msg_download", "images/popup/common/download.png");
}

void DownloadPopup::createInternetConnect()
{
    showState("popup_msg_check_connect", "images/popup/common/wifi.png");
    // A failed transfer arrives here with the buttons hidden, and without them the player could
    // neither retry nor leave.
    allowChoice(true);
}

void DownloadPopup::showState(const std::string& messageCode, const std::string& picture)
{
    // This takes the loading bar off the popup as well. The members that point to it are Refs, so
    // its sprites outlive the removal.
    m_StateNode->removeChildren();
    m_StateNode->add(kit::message(messageCode, {480, 88}), {0, -68});
    m_StateNode->add(kit::picture(picture), {81, 48});
}

void DownloadPopup::addLoadingBar()
{
    m_LoadingBarBg = m_StateNode->add(kit::picture("images/popup/common/loading_barbg.png"), {0, -149});
    m_LoadingBar = m_StateNode->add(kit::picture("images/popup/common/loading_bar.png"));
    // With the anchor on its left edge the bar grows to the right only. A bar 400 wide is put at x
    // -200, which centres it once it is full.
    m_LoadingBar->setAnchor({0, 0.5f});
    m_LoadingBar->setPosition({static_cast<int>(-m_LoadingBar->width() / 2), -149});
    onProgressCallback(0);
}

void DownloadPopup::allowChoice(bool allowed)
{
    m_DownloadButton->setVisible(allowed);
    m_CloseButton->setVisible(allowed);
    // The back key follows the buttons, or it would still close the popup in the middle of a
    // transfer.
    m_BackKeyClose = allowed;
}

void DownloadPopup::onStartDownload()
{
    // Checked before anything is deleted, so a press without a connection leaves the old pack on
    // disk.
    if (!checkInternetConnected()) {
        createInternetConnect();
        return;
    }

    // Must come before addLoadingBar, since showState empties the node that the bar is added to.
    createDownload();
    allowChoice(false);
    addLoadingBar();

    // The new pack takes the place of another city's, and of any that an older version left: its pictures no longer
    // fit the tables.
    const std::string directory = StageFiles::packDirectory();
    files::remove(StageFiles::packsDirectory());
    files::createDirectory(directory);

    // The pack counts even when the popup is gone by then.
    const auto onUnpacked = [tellPopup = whileAlive(this, &DownloadPopup::onSuccessCallback)] {
        // Stored before the popup is told, because its closing lets the map go on. The map's
        // download step compares this value with the version it wants.
        settings().setString(setting::kResourceVersion, GameConfig::getResourceVersion());
        settings().flush();
        tellPopup();
    };
    m_Downloader = PackDownloader::create(StageFiles::packUrl(UserInfo::getInstance()->getCurrentEpisode()),
                                          StageFiles::packVersionUrl(), directory,
                                          {.failed = whileAlive(this, &DownloadPopup::onErrorCallback),
                                           .progressed = whileAlive(this, &DownloadPopup::onProgressCallback),
                                           .succeeded = onUnpacked});
    m_Downloader->forgetVersion();
    m_Downloader->start();
}

void DownloadPopup::onCancelDownload()
{
    // The member is emptied first, so a second call finds nothing to cancel; the local Ref keeps
    // the downloader alive until cancel has returned.
    if (const Ref<PackDownloader> downloader = std::exchange(m_Downloader, nullptr))
        downloader->cancel();
}

void DownloadPopup::onProgressCallback(int percent)
{
    if (percent < 0)
        return;

    // The picture is cut, not squeezed: 25 percent of a background 400 wide shows the first 100.
    m_BarRect = {0, 0, m_LoadingBarBg->width() * percent / 100, m_LoadingBarBg->height()};
    m_LoadingBar->setTextureRect(m_BarRect);
}

void DownloadPopup::onErrorCallback(PackError error)
{
    // A lost connection is the one error that the player can mend and retry. Otherwise the popup
    // closes without setting m_Result.ok.
    if (error == PackError::Network)
        createInternetConnect();
    else
        onClose();
}

void DownloadPopup::onSuccessCallback()
{
    m_Result.value = m_Stage;
    m_Result.value2 = m_IsLandmark ? 1 : 0;
    m_Result.ok = true;
    onClose();
}

} // namespace velmora
