/*
 * Draws a badge that shows one picture or label at a time. Checking and counting both store their
 * state and redraw through onUpdateContent, while the unlimited picture is set directly.
 */
#include "stage/ItemCount.h"

#include "engine/scene/Sprite.h"
#include "ui/Kit.h"

namespace velmora {

bool ItemCount::initWithParams(int count, bool unlocked)
{
    m_Unlocked = unlocked;
    add(kit::picture("images/common/icon/item_bg.png"));
    m_Holder = add(Node::create());
    onUpdate(count);
    return true;
}

void ItemCount::onCheck()
{
    m_Checked = !m_Checked;
    onUpdateContent();
}

void ItemCount::onUpdate(int count)
{
    m_Count = count;
    onUpdateContent();
}

void ItemCount::onUnliminted()
{
    // No state is kept for this, so the next onCheck or onUpdate replaces the picture.
    showOnly(kit::picture("images/common/icon/item_unlimited.png"));
}

void ItemCount::onUpdateContent()
{
    // The check mark wins over the count, and a locked badge shows the plus even with a count of
    // 3.
    if (m_Unlocked && m_Checked)
        showOnly(kit::picture("images/common/icon/item_check.png"));
    else if (m_Unlocked && m_Count >= 1)
        showOnly(kit::label(std::to_string(m_Count), {30, 30}, "popup_sans_011", 24));
    else
        showOnly(kit::picture("images/common/icon/item_plus.png"));
}

void ItemCount::showOnly(Node* content)
{
    m_Holder->removeChildren();
    m_Holder->add(content);
}

} // namespace velmora
