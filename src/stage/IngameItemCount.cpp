/*
 * Draws a count badge whose background stays while its content is rebuilt on every update. The
 * free flag is fixed at creation, and later updates change the count alone.
 */
#include "stage/IngameItemCount.h"

#include "ui/Kit.h"

namespace velmora {

bool IngameItemCount::initWithParams(int count, bool free)
{
    m_Free = free;
    setSize(add(kit::picture("images/common/icon/item_bg.png"))->size());
    m_Content = add(Node::create());
    onUpdate(count);
    return true;
}

void IngameItemCount::onUpdate(int count)
{
    m_Count = count;
    onUpdateContent();
}

void IngameItemCount::onUpdateContent()
{
    const auto label = [](const std::string& text) { return kit::label(text, {30, 30}, "popup_sans_011", 24); };

    m_Content->removeChildren();
    // Free is tested first, so a free badge with a count of 0 shows no plus.
    if (m_Free)
        m_Content->add(label("free"), {-2, 0});
    else if (m_Count < 1)
        m_Content->add(kit::picture("images/common/icon/item_plus.png"));
    else
        m_Content->add(label(std::to_string(m_Count)));
}

} // namespace velmora
