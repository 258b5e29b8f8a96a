/*
 * Picks the way to share by whether there is a social login, and builds the addresses for it.
 */
#include "host/Share.h"

#include "data/BuildSettings.h"
#include "host/HostBridge.h"
#include "ui/LanguageManager.h"

#include <fmt/core.h>

namespace velmora {

void share(const std::string& page, const std::string& textCode, const std::string& picture)
{
    LanguageManager* language = LanguageManager::getInstace();
    if (getLoginTypeCall()) {
        // The page must already have a query, because more is appended with "&":
        // "stage_clear.php?stage=7" goes on as "&locale=...&v=1".
        facebookShareDialog(
            fmt::format("{}etc/opengraph/{}&locale={}&v=1", buildSettings().webUrl, page, language->m_LanguageCode));
    } else {
        sharedImageAndURL(language->getText(textCode), buildSettings().contentUrl + "images/posting/" + picture);
    }
}

std::string stageClearPage(int stage)
{
    return fmt::format("stage_clear.php?stage={}", stage);
}

} // namespace velmora
