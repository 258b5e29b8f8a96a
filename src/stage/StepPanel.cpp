/*
 * Draws the row of step markers afresh for each update, under a holder node that init creates and
 * onUpdate relies on.
 */
#include "stage/StepPanel.h"

#include "stage/StageInfo.h"
#include "ui/Kit.h"

namespace velmora {

bool StepPanel::init()
{
    m_Markers = add(Node::create(), {-90, 5});
    return true;
}

void StepPanel::onUpdate(int step)
{
    m_Markers->removeChildren();
    // For step 3, markers 1 and 2 are clear, 3 is lit and numbered, 4 and 5 are off.
    for (int i = 1; i <= StageInfo::kStepCount; ++i) {
        const char* file = i == step  ? "images/stage/step_on.png"
                           : i < step ? "images/stage/step_clear.png"
                                      : "images/stage/step_off.png";
        Sprite* marker = m_Markers->add(kit::picture(file), {(i - 1) * 45, 0});
        if (i == step)
            marker->add(kit::label(std::to_string(step), {35, 35}, "ui_sans_003", 28), {45, 20});
    }
}

} // namespace velmora
