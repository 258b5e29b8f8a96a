/*
 * Shows where the player is: the flag and name of the current episode, with the title of the stage
 * beside them.
 */
#include "stage/InfoPanel.h"

#include "data/GameConfig.h"
#include "data/UserInfo.h"
#include "stage/StageInfo.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "util/CommonUtil.h"

namespace velmora {

bool InfoPanel::initWithParams(int stage)
{
    const LanguageManager* language = LanguageManager::getInstace();
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    const std::string title = StageInfo::titleOf(stage, StageInfo::running()->m_IsLandmark);

    Node* flag = CommonUtil::getEpisodeFlag(episode, 100, 50, 2);
    // Half the width is added so that the flag's left edge stays 515 left of the centre; a flag
    // 100 wide gets center.x - 465.
    const float x = GameConfig::center().x - 515 + flag->width() / 2;
    add(flag, {x, -29});
    add(kit::label(language->getEpisodeName(episode), {200, 25}, "ui_sans_001", 20, ALIGN_LEFT_MIDDLE), {x + 158, -15});
    add(kit::label(title, {200, 40}, "ui_sans_002", 32, ALIGN_LEFT_MIDDLE), {x + 158, -40});
    return true;
}

} // namespace velmora
