/*
 * Puts a second sheet into the button's holder and shows one of the two at a time. The base
 * initialisation must come first, because it adds the normal sheet and stores the value that
 * chooses the anchor here.
 */
#include "ui/SelectButton.h"

namespace velmora {

bool SelectButton::initWithParams(Node* normal, Node* selectedSheet, bool enabled, bool noScale, int value,
                                  bool keepColor)
{
    SpriteButton::initWithParams(normal, enabled, noScale, value, keepColor);

    m_SelectedSheet = m_Holder->add(selectedSheet);
    selectedSheet->setVisible(false);
    if (m_Value == kHanging) {
        selectedSheet->setAnchor({0.5f, 1});
        selectedSheet->setY(-selectedSheet->height());
    } else if (m_Value == kStanding) {
        selectedSheet->setAnchor({0.5f, 0});
        selectedSheet->setY(-selectedSheet->height() / 2);
    }
    return true;
}

void SelectButton::selected(bool on)
{
    // This class's `width()` and `height()` read the flag, so the reported size changes along with
    // the sheet.
    m_Selected = on;
    getSheet()->setVisible(!on);
    m_SelectedSheet->setVisible(on);
}

} // namespace velmora
