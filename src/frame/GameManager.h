#pragma once

#include "engine/scene/Scene.h"
#include "util/Engine.h"
#include "util/JsonFwd.h"

namespace velmora {

class BasePopup;
class StageInfo;

enum SceneType : int { SCENE_NONE, SCENE_SPLASH, SCENE_LOGIN, SCENE_EPISODE, SCENE_STAGE };

// How much `onLoadUserInfo` asks for.
enum UserInfoMode : int { USER_INFO_PLAIN = 1, USER_INFO_WITH_DAILY = 2 };

// Switches scenes, loads what each needs first, and keeps order among the popups of the current one.
class GameManager {
public:
    static GameManager* getInstance();
    GameManager();

    void changeScene(SceneType type, int = 1, int = 1);
    void changeScene(Scene* scene, SceneType type);
    // A new scene, not yet run; null for a type that has none.
    static Scene* getScene(SceneType type, int = 1, int = 1);
    SceneType getCurrentSceneType() const { return m_SceneType; }
    // From the moment of a switch, although the engine runs it from the next frame only.
    Scene* getCurrentScene() const { return m_CurrentScene; }

    // A popup on top lies above the tutorial.
    void showPopup(BasePopup* popup, bool top = false);
    // Without their close callbacks.
    void removeAllPopup();
    // Whether any popup is open, the progress popup included.
    bool hasPopup() const;

    // With auto-hide it goes by itself once no request is left. One that is showing stays as it is.
    void showProgress(bool autoHide);
    void hideProgress();

    void showTutorial(Node* overlay);
    void removeTutorial();

    void backButtonHandler();
    void endGame();

    // The loading flows, in GameManagerLoading.cpp. Offline, a reconnect stays in the current scene.
    void connect(bool reconnect);
    void gameLoading();
    void onLoadUserInfo(int mode);
    void episodeLoading(int episode);
    // `itemuse` holds a "0" or "1" for each of kBoosters.
    void stageLoading(int stage, bool landmark, const std::string& itemuse);

    // The stage loaded last; it outlives its scene.
    Ref<StageInfo> m_StageInfo;

private:
    void onLostConnect();
    void onLostConnectRetry();
    void onClosePopupHandler(const Event& event);

    void connectCompleted(bool ok, const JsonValue& answer);
    void onConnectedOffline();
    void onConnectRefused(const std::string& reason);
    void onGameLoadCompleted(bool ok, const JsonValue& answer);
    void onCompletedUserInfo(bool ok, const JsonValue& answer);
    void onEpisodeLoadCompleted(bool ok, const JsonValue& answer);
    void onStageLoadCompleted(bool ok, const JsonValue& answer);

    SceneType m_SceneType = SCENE_NONE;
    Ref<Scene> m_CurrentScene;
    int m_PopupTag;
    std::vector<int> m_PopupTags; // newest last
    int m_Episode = 0;
    int m_Stage = 0;
    bool m_IsLandmark = false;
    std::string m_ItemUse;
    bool m_Reconnect = false;
};

} // namespace velmora
