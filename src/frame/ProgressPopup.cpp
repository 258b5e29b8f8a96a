/*
 * Shows the hopping mascot and a loading text whose end grows and shrinks on a 0.2-second timer.
 * With auto-hide the same timer adds up the time and, every five seconds or so, has GameManager
 * remove the popup if the network is idle and its queue empty.
 */
#include "frame/ProgressPopup.h"

#include "frame/GameManager.h"
#include "net/NetworkHandler.h"
#include "ui/Kit.h"
#include "util/StringUtil.h"

#include <algorithm>
#include <climits>

namespace velmora {
namespace {

constexpr int kBlinkingDots = 2;
constexpr float kAutoHideSeconds = 5;

} // namespace

bool ProgressPopup::initWithParams(bool autoHide)
{
    m_AutoHide = autoHide;
    return BasePopup::init(0, false, TWEEN_NONE, 0.4f, false);
}

void ProgressPopup::onEnterFinished()
{
    place(kit::hoppingMascot(std::nullopt), {0, 84});
    const Action underHop = sequence(scaleTo(0.1f, 0.7f), wait(0.1f), scaleTo(0.1f, 1));
    place(kit::picture("images/common/character/shadow.png"), {0, -51})
        ->run(forever(sequence(wait(0.1f), underHop, underHop, wait(0.1f))));

    m_TextBox = place(TextBox::create(400, 50, "popup_sans_005", 50), {0, -110});
    m_Length = INT_MAX;
    showNextDot();
    schedules().every("loading", 0.2f, [this](float dt) { onUpdateLoading(dt); });
}

void ProgressPopup::showNextDot()
{
    const std::string text = kit::textOf("common_txt_loading");
    const int whole = static_cast<int>(text.size());
    const int shortest = std::max(0, whole - kBlinkingDots);
    // A text of 9 bytes shows 7, 8, 9, then 7 again. The starting INT_MAX counts as past the end,
    // so it gives 7 and is never added to.
    m_Length = m_Length >= whole ? shortest : std::max(m_Length + 1, shortest);
    m_TextBox->setText(std::string(StringUtil::cut(text, m_Length)));
}

void ProgressPopup::onUpdateLoading(float dt)
{
    showNextDot();
    m_Elapsed += dt;
    if (!m_AutoHide || m_Elapsed <= kAutoHideSeconds)
        return;

    // Subtracting keeps the overshoot, so 5.1 leaves 0.1, and a busy network is looked at again
    // after the next five seconds.
    m_Elapsed -= kAutoHideSeconds;
    if (const NetworkHandler* network = NetworkHandler::getInstance();
        network->m_State == NET_IDLE && !network->hasQueue())
        GameManager::getInstance()->hideProgress();
}

} // namespace velmora
