#pragma once

#include "data/GameTypes.h"
#include "ui/BasePopup.h"
#include "util/JsonFwd.h"

namespace velmora {

class ButtonGroup;
class LandMarkGift;
class SpriteButton;
class TextBox;

// Lets the player pick one of three gift boxes for collecting a city's landmarks.
class LandMarkReward : public BasePopup {
public:
    static LandMarkReward* create(int episode) { return make<LandMarkReward>(episode); }
    bool initWithParams(int episode);

    // The size class of a reward. `roll` gives a number from 1 to its argument.
    static LandmarkRewardType drawTier(const std::function<int(int)>& roll);

private:
    struct Claim {
        int episode = 0;
        int itemType = 0;
        LandmarkRewardType tier = LANDMARK_REWARD_NONE;
    };
    struct Prize {
        int itemType = 0;
        int count = 0;
    };

    void addGifts();
    void onChangeHandler(int index);
    // Enters the outcome in the player model; gives nothing when the reward was denied.
    static std::optional<Prize> settle(const Claim& claim, bool answered, const JsonValue& answer);
    void onRequestCompleted(std::optional<Prize> prize);

    int m_Episode = 1;
    TextBox* m_MessageText = nullptr;
    ButtonGroup* m_GiftGroup = nullptr;
    std::vector<LandMarkGift*> m_Gifts;
    SpriteButton* m_OkButton = nullptr;
    int m_SelectedIndex = 0; // counts from 1
    LandmarkRewardType m_RewardType = LANDMARK_REWARD_NONE;
};

} // namespace velmora
