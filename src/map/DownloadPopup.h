#pragma once

#include "engine/net/PackDownloader.h"
#include "engine/scene/Sprite.h"
#include "ui/BasePopup.h"

namespace velmora {

class SpriteButton;

// Fetches the current episode's pack, in place of the one on disk.
class DownloadPopup : public BasePopup {
public:
    // After a download the Result is ok and hands these back: the stage (0 for none) as value, the flag as value2.
    static DownloadPopup* create(int stage, bool landmark) { return make<DownloadPopup>(stage, landmark); }
    bool initWithParams(int stage, bool landmark);

    // Drops a transfer that is under way, with its partial file.
    void onCancelDownload();

private:
    void createDownload();
    void createInternetConnect();
    void showState(const std::string& messageCode, const std::string& picture);
    void addLoadingBar();
    void allowChoice(bool allowed);

    void onStartDownload();
    void onCloseHandler() { onClose(); }
    void onProgressCallback(int percent);
    void onErrorCallback(PackError error);
    void onSuccessCallback();

    int m_Stage = 0;
    bool m_IsLandmark = false;
    SpriteButton* m_DownloadButton = nullptr;
    SpriteButton* m_CloseButton = nullptr;
    Node* m_StateNode = nullptr;
    Ref<Sprite> m_LoadingBarBg;
    Ref<Sprite> m_LoadingBar;
    Rect m_BarRect;
    Ref<PackDownloader> m_Downloader;
};

} // namespace velmora
