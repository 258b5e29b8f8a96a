#pragma once

#include "data/UserInfo.h"
#include "popups/NoticePopup.h"
#include "support/GameTest.h"

#include <optional>

// A settled player who is about to spend something.
class ShopTest : public GameTest {
protected:
    using Record = desktop::PlayerRecord;
    using Fault = desktop::Fault;
    using PurchaseEnding = desktop::PurchaseEnding;

    static constexpr const char* kBuy = "payment/postBuyProduct";

    ShopTest()
    {
        server.arrange([](Record& record) { record.clearStages(5); });
    }

    void ownGems(int gems)
    {
        server.arrange([gems](Record& record) { record.gems = gems; });
    }

    // Shows the popup above the map; `result` is set when it has closed.
    void open(const std::function<velmora::BasePopup*()>& create)
    {
        if (player.scene() != velmora::SCENE_EPISODE)
            player.openMap();
        result.reset();
        velmora::BasePopup* popup = create();
        popup->m_CloseCallback = [this](const velmora::Result& closed) { result = closed; };
        show(popup);
    }

    // Taps, and does not wait for what comes of it.
    void touchText(const std::string& text) { player.touch(Player::middleOf(player.findText(text))); }

    void waitOutNotice(const char* titleCode)
    {
        player.waitUntil([&] { return player.sees(titleCode); });
        player.waitUntil([&] { return !player.find<velmora::NoticePopup>(); });
        player.settle();
    }
    void waitOutSuccess() { waitOutNotice("popup_title_payment_success"); }
    void waitOutFailure() { waitOutNotice("popup_title_payment_failure"); }

    // The balance, which the game and the server must agree on.
    int gems() const
    {
        EXPECT_EQ(velmora::UserInfo::getInstance()->m_Coin, server.gems());
        return server.gems();
    }

    std::optional<velmora::Result> result;
};
