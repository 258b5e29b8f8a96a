/*
 * Makes the box a button whose tap flips the mark; the mark's visibility is itself the checked
 * state.
 */
#include "ui/CustomCheckBox.h"

#include "ui/SpriteButton.h"

namespace velmora {

bool CustomCheckBox::initWithParams(Node* box, Node* mark)
{
    setSize(box->size());
    add(SpriteButton::create(box))->m_ClickCallback = [this](void*) {
        setCheck(!isChecked());
        if (m_CheckCallback)
            m_CheckCallback(isChecked());
    };
    m_Mark = add(mark);
    return true;
}

} // namespace velmora
