#pragma once

#include "data/UserRecords.h"
#include "engine/scene/Node.h"
#include "popups/FriendIds.h"
#include "util/Engine.h"

namespace velmora {

class ListScrollView;

// A grid of friends to tick, with a check-all box and a send button; place it at a popup's centre.
class FriendPicker : public Node {
public:
    struct Layout {
        int listY = 0;
        int listHeight = 0;
        int margin = 0; // the list's length beyond its lines; the first line stands twice that below its top
        int windowWidth = 0;
        int buttonY = 0;
    };
    // Told the ticked friends, who may be none.
    using Send = std::function<void(const FriendIds&)>;

    static FriendPicker* create(const std::vector<FriendInfo>& friends, const Layout& layout, const Send& send)
    {
        return make<FriendPicker>(friends, layout, send);
    }
    bool initWithParams(const std::vector<FriendInfo>& friends, const Layout& layout, const Send& send);

private:
    void addGrid(const Layout& layout);
    void onCheckAllHandler(bool checked);
    FriendIds selectedFriends() const;

    std::vector<FriendInfo> m_Friends;
    ListScrollView* m_List = nullptr;
};

} // namespace velmora
