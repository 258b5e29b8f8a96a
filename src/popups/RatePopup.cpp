/*
 * Builds the review prompt and handles its buttons. Going to review shows the in-app request where
 * isDisplayRequestReview allows it, else the review page, then stores a flag and closes; the later
 * button closes without touching the flag.
 */
#include "popups/RatePopup.h"

#include "data/SettingKeys.h"
#include "engine/io/Settings.h"
#include "host/HostBridge.h"
#include "ui/Kit.h"

namespace velmora {

bool RatePopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;

    place(kit::brownFrame({525, 456}), {0, 1});
    place(kit::brownPanel({477, 142}), {0, 49});
    place(kit::title("popup_title_havingfun", {480, 50}), {0, 173});
    place(kit::message("popup_msg_giveusrate", {480, 88}), {0, -78});
    place(kit::panelWindow({497, 166}, {0, 63}))->add(kit::picture("images/common/character/star.png"), {0, 53});

    place(kit::yellowButton("common_button_review", [this] { onRateHandler(); }), {-115, -169});
    place(kit::button(kit::ninePatch("images/common/btn/btn_navy.png", {50, 33, 126, 0}, {226, 66}),
                      {"btn_sans_003", 35, "common_button_Later", 0, 4, 2}, [this] { onLaterHandler(); }),
          {115, -169});
    place(kit::closeButton(this), {249, 215});
    return true;
}

void RatePopup::onRateHandler()
{
    if (isDisplayRequestReview())
        requestReview();
    else
        openReviewPage();

    // No outcome is read from either review call, so the flag is set even if the player writes
    // nothing.
    neverAskAgain();
    onClose();
}

void RatePopup::neverAskAgain()
{
    settings().setBool(setting::kRateOpen, true);
    // Flushed at once, as the player may not come back from the review page.
    settings().flush();
}

} // namespace velmora
