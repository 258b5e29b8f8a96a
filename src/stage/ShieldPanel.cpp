/*
 * Counts three charges down, one for each "use_shield", and moves the shield strip on a frame each
 * time until the shield is removed.
 */
#include "stage/ShieldPanel.h"

#include "stage/StageInfo.h"
#include "ui/Kit.h"
#include "ui/SpriteAnimation.h"
#include "util/CommonUtil.h"

namespace velmora {
namespace {

constexpr int kCharges = 3;

} // namespace

bool ShieldPanel::initWithParams(bool useShield)
{
    m_Info = StageInfo::running();
    if (useShield) {
        m_Charges = kCharges;
        listen("game_start", [this] { onGameStart(); });
        listen("use_shield", [this] { onUseShield(); });
    }
    return true;
}

void ShieldPanel::onGameStart()
{
    m_Shield = add(kit::strip("images/stage/item_shield.png", {54, 55}), {0, 35});
    m_Shield->setScale(3);
    m_Shield->run(scaleTo(0.3f, 1, Ease::BackIn));
}

void ShieldPanel::onUseShield()
{
    --m_Charges;
    // With two charges left this shows frame 3 - 2 = 1; frame 0 is the whole shield.
    if (m_Shield)
        m_Shield->changeFrame(kCharges - m_Charges);

    // Once listening stops, a later "use_shield" can't take the count below zero.
    if (m_Charges == 0) {
        m_Info->m_UseShield = false;
        CommonUtil::safeRemoveChild(std::exchange(m_Shield, nullptr));
        stopListening();
    }
}

} // namespace velmora
