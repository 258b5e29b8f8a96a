/*
 * Gives friend rows their shared look in two steps: initRow() places the background and takes its
 * size, and onInit() later adds the portrait from the values initRow() stored, so initRow() must
 * come first.
 */
#include "popups/FriendRow.h"

#include "ui/Kit.h"

namespace velmora {

void FriendRow::initRow(const std::string& background, const std::string& pictureId, Vec2 portraitPosition)
{
    m_PictureId = pictureId;
    m_PortraitPosition = portraitPosition;

    Sprite* sheet = add(kit::picture(background));
    sheet->setAnchor({0, 0});
    setSize(sheet->size());
    setAnchor({0, 1});
}

void FriendRow::onInit()
{
    ListViewItem::onInit();

    constexpr char frame[] = "images/popup/message/profile_clip.png";
    add(kit::picture(frame), m_PortraitPosition);
    if (!m_PictureId.empty())
        add(kit::portrait(m_PictureId, frame), m_PortraitPosition);
}

} // namespace velmora
