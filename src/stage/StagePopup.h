#pragma once

#include "ui/BasePopup.h"
#include "ui/Kit.h"
#include "util/JsonFwd.h"

namespace velmora {

class BoosterItem;

// The two-page frame of the popups before and after a stage: its title on the left, the friends' ranking on the right.
class StagePopup : public BasePopup {
public:
    static StagePopup* create() { return make<StagePopup>(); }
    bool init() { return BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false); }

    // Set m_Stage and m_IsLandmark first.
    void addBg();
    void addItem();
    void updateItem() {}
    // One row for each {"A": user index, "B": stars, "C": score}, in the order given; anything but an array adds
    // nothing.
    void addRankList(const JsonValue& friends);

    // One flag for each of kBoosters, as in "010".
    std::string getUseItem() const;

    int m_Stage = 0; // the landmark's number on a landmark stage
    bool m_IsLandmark = false;

protected:
    // The answer's ranking; without an answer, the player's own record.
    void addRanking(bool answered, const JsonValue& answer);
    void addStarPlaces();
    // Counted from 0.
    Sprite* addStar(int place);

    // A button of the left page, disabled until the server has answered.
    static SpriteButton* waitingButton(const std::string& file, float centerHeight, Size size,
                                       const kit::Caption& caption, kit::Click click);

    static constexpr const char* kYellowButton = "images/common/btn/btn_yb.png";
    static constexpr const char* kBlueButton = "images/common/btn/btn_bb.png";

    std::vector<BoosterItem*> m_BoosterItems;

private:
    void onInviteHandler();
};

} // namespace velmora
