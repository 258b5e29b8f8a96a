/*
 * Stacks the pointer from back to front: the pin, a photo disc, the photo clipped to that disc,
 * and the stroke around it. The user id picks between the player's own art and a friend's.
 */
#include "map/StagePointer.h"

#include "data/UserInfo.h"
#include "ui/Kit.h"
#include "ui/ProfileSprite.h"

namespace velmora {

bool StagePointer::init(const std::string& userId)
{
    constexpr const char* kPhotoDisc = "images/episode/photo_friends.png";
    const UserInfo* user = UserInfo::getInstance();
    const bool own = userId == user->m_UserId;
    const Vec2 photo{0, 35};

    setCascading(true);
    add(kit::picture(own ? "images/episode/pointer_me.png" : "images/episode/pointer_f.png"));
    add(kit::picture(kPhotoDisc), photo);
    // The disc picture serves a second time, as the shape that cuts the photo round.
    ClipNode* window = add(ClipNode::create(kit::picture(kPhotoDisc), 0.05f), photo);
    window->setCascading(true);
    window->add(ProfileSprite::create(user->m_PictureId, "images/common/icon/profile.png", 50, 50));
    add(kit::picture(own ? "images/episode/photostroke_me.png" : "images/episode/photostroke_friends.png"), photo);
    return true;
}

} // namespace velmora
