#pragma once

#include "ui/ListViewItem.h"

namespace velmora {

// A row or cell that stands for one friend: a background from its bottom left, and a portrait once it is in view.
class FriendRow : public ListViewItem {
public:
    void onInit() override;

protected:
    void initRow(const std::string& background, const std::string& pictureId, Vec2 portraitPosition);

private:
    std::string m_PictureId;
    Vec2 m_PortraitPosition{0, 0};
};

} // namespace velmora
