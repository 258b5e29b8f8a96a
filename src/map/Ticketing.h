#pragma once

#include "ui/BasePopup.h"
#include "util/JsonFwd.h"

namespace velmora {

enum TicketType : int { TICKET_FREE = 0, TICKET_ADS = 1, TICKET_GEM = 2 };

// Sells the ticket out of the current city; the stars earned there decide what it costs.
class Ticketing : public BasePopup {
public:
    // Once it has closed, the status of UserInfo::getUserEpisode tells whether a ticket was bought.
    static Ticketing* create() { return make<Ticketing>(); }
    bool init();

private:
    static Node* getCityContent(int episode);
    static Node* getStarButton(TicketType ticket);
    void addStarCount(int stars);

    void onBuyHandler(TicketType ticket);
    void onWatchCallbackHandler(bool rewarded);
    void onSendBuyHandler(TicketType ticket);
    // False when the ticket was refused, and the player may choose again.
    static bool onBuyCompleted(int episode, bool answered, const JsonValue& answer);
};

} // namespace velmora
