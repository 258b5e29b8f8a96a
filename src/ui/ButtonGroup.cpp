/*
 * Keeps a line of buttons laid out and one of them selected. Each button's click callback carries
 * its index into setSelectIndex(), which updates the looks, lays the line out again and reports
 * the choice. m_SelectedIndex starts at -1, so the first selection counts as a change.
 */
#include "ui/ButtonGroup.h"

#include "util/StringUtil.h"

namespace velmora {

bool ButtonGroup::initWithParams(int gap, int direction)
{
    m_Gap = gap;
    m_Direction = direction;
    return true;
}

void ButtonGroup::addButton(SelectButton* button)
{
    const int index = static_cast<int>(m_Buttons.size());
    button->setParam(StringUtil::getItoS(index));
    button->m_KeepEnabled = true;
    // The captured index stays right because buttons are only ever appended.
    button->m_ClickCallback = [this, index](void*) { setSelectIndex(index, false); };
    m_Buttons.push_back(add(button));
    updateRange();
}

void ButtonGroup::setSelectIndex(int index, bool silent)
{
    if (index != m_SelectedIndex) {
        m_SelectedIndex = index;
        for (int i = 0; i < std::ssize(m_Buttons); ++i)
            m_Buttons[i]->selected(i == index);
        updateRange();
    }
    // Outside the change check, so clicking the selected button again still reports it.
    if (!silent && m_SelectCallback)
        m_SelectCallback(m_SelectedIndex + 1);
}

void ButtonGroup::setSelectItemIndex(int index, bool on)
{
    // m_SelectedIndex and the layout stay as they are.
    if (index >= 0 && index < std::ssize(m_Buttons))
        m_Buttons[index]->selected(on);
}

void ButtonGroup::setEnabled(bool enabled)
{
    for (SelectButton* button : m_Buttons)
        button->setEnabled(enabled);
}

void ButtonGroup::changeGap(int gap)
{
    m_Gap = gap;
    updateRange();
}

void ButtonGroup::update()
{
    for (SelectButton* button : m_Buttons)
        button->onUpdate();
}

void ButtonGroup::updateRange()
{
    int next = 0;
    for (SelectButton* button : m_Buttons) {
        // The shift moves the selected button alone. With widths of 100, gap 10 and a sheet gap of
        // 8, selecting the second gives 0, 118, 220.
        const float shift = button->isSelected() ? button->sheetGap() : 0;
        if (m_Direction == kHorizontal) {
            button->setX(next + shift);
            next = static_cast<int>(next + button->width() + m_Gap);
        } else {
            button->setY(next - shift);
            next = static_cast<int>(next - button->height() - m_Gap);
        }
    }
}

} // namespace velmora
