/*
 * Holds the current scene and puts popups, the progress popup and the tutorial into it, each found
 * again by its tag. Open popups are listed in `m_PopupTags`; the back key goes to the last of
 * them, a "close_popup" event takes one off, and a scene switch clears the list. The two events
 * for a lost connection turn into system popups. A first `changeScene` must come before anything
 * is shown, since the current scene is null until then.
 */
#include "frame/GameManager.h"

#include "engine/app/MainLoop.h"
#include "engine/scene/SceneSwitcher.h"
#include "frame/LoginScene.h"
#include "frame/ProgressPopup.h"
#include "frame/Splash.h"
#include "frame/SystemPopup.h"
#include "map/EpisodeMain.h"
#include "net/NetworkHandler.h"
#include "stage/StageMain.h"
#include "stage/StagePause.h"

#include <algorithm>

namespace velmora {
namespace {

// These tags share the scene with the layer itself, which BaseLayer tags 10. The popup range must
// stay clear of the others, or a removal by tag could hit the wrong child.
constexpr int kProgressTag = 0;
constexpr int kTutorialTag = 5000;
constexpr int kFirstPopupTag = 1000;
// After 2001 the numbers go on from 1001, so 1000 is given out once only.
constexpr int kLastPopupTag = 2001;

constexpr int kPopupZ = 1000;
constexpr int kTutorialZ = 5000;
constexpr int kTopZ = 10000;

} // namespace

GameManager* GameManager::getInstance()
{
    return immortal<GameManager>();
}

GameManager::GameManager() : m_PopupTag(kFirstPopupTag)
{
    listenGlobally("lost_connect_retry", [this](const Event&) { onLostConnectRetry(); });
    listenGlobally("lost_connect", [this](const Event&) { onLostConnect(); });
    listenGlobally("close_popup", [this](const Event& event) { onClosePopupHandler(event); });
}

Scene* GameManager::getScene(SceneType type, int, int)
{
    switch (type) {
    case SCENE_SPLASH:
        return Splash::createScene();
    case SCENE_LOGIN:
        return LoginScene::createScene();
    case SCENE_EPISODE:
        return EpisodeMain::createScene();
    case SCENE_STAGE:
        return StageMain::createScene();
    default:
        return nullptr;
    }
}

void GameManager::changeScene(SceneType type, int, int)
{
    changeScene(getScene(type), type);
}

void GameManager::changeScene(Scene* scene, SceneType type)
{
    // A type without a scene arrives here as null and leaves scene, type and popup list as they
    // were.
    if (!scene)
        return;

    // Set before the engine makes the switch, so a popup shown in the meantime goes into the new
    // scene and not the leaving one.
    m_CurrentScene = scene;
    m_SceneType = type;
    m_PopupTags.clear();
    scenes().switchTo(scene);
}

void GameManager::showPopup(BasePopup* popup, bool top)
{
    if (!popup)
        return;

    // The tag moves on first: a popup may show another as it enters.
    popup->setTag(std::exchange(m_PopupTag, m_PopupTag < kLastPopupTag ? m_PopupTag + 1 : kFirstPopupTag + 1));
    // Listed before it joins the scene, so a popup that it shows while entering comes after it and
    // counts as the newer.
    m_PopupTags.push_back(popup->tag());
    m_CurrentScene->add(popup, top ? kTopZ : kPopupZ);
}

void GameManager::removeAllPopup()
{
    // The loop walks its own copy and the member is already empty, so whatever runs during a
    // removal may change the list.
    for (const int tag : std::exchange(m_PopupTags, {}))
        m_CurrentScene->removeChildByTag(tag);
}

bool GameManager::hasPopup() const
{
    return !m_PopupTags.empty() || m_CurrentScene->childByTag(kProgressTag);
}

void GameManager::onClosePopupHandler(const Event& event)
{
    const int* tag = event.payload<int>();
    // An event without a tag, or with one that is no longer listed, changes nothing.
    if (const auto found = tag ? std::ranges::find(m_PopupTags, *tag) : m_PopupTags.end(); found != m_PopupTags.end())
        m_PopupTags.erase(found);
}

void GameManager::showProgress(bool autoHide)
{
    if (m_CurrentScene->childByTag(kProgressTag))
        return;

    ProgressPopup* popup = ProgressPopup::create(autoHide);
    popup->setTag(kProgressTag);
    m_CurrentScene->add(popup, kTopZ);
}

void GameManager::hideProgress()
{
    m_CurrentScene->removeChildByTag(kProgressTag);
}

void GameManager::showTutorial(Node* overlay)
{
    overlay->setTag(kTutorialTag);
    m_CurrentScene->add(overlay, kTutorialZ);
}

void GameManager::removeTutorial()
{
    m_CurrentScene->removeChildByTag(kTutorialTag);
}

void GameManager::backButtonHandler()
{
    if (NetworkHandler::getInstance()->hasQueue())
        return;

    if (!m_PopupTags.empty()) {
        auto* newest = m_CurrentScene->childByTag<BasePopup>(m_PopupTags.back());
        // A newest popup that is still opening or refuses the key swallows it; the popups beneath
        // are not tried.
        if (newest && newest->m_Opened && newest->m_BackKeyClose)
            newest->onClose();
    } else if (m_SceneType != SCENE_STAGE) {
        showPopup(SystemPopup::create(POPUP_EXIT), true);
    } else if (StageMain::isPlaying()) {
        StagePause::pauseStage();
    }
}

void GameManager::endGame()
{
    mainLoop().end();
}

void GameManager::onLostConnect()
{
    showPopup(SystemPopup::create(POPUP_LOST_CONNECT));
}

void GameManager::onLostConnectRetry()
{
    showPopup(SystemPopup::create(POPUP_LOST_INTERNET));
}

} // namespace velmora
