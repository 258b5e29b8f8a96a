#pragma once

#include "data/GameTypes.h"
#include "ui/BasePopup.h"

namespace velmora {

struct PaymentInfo;

// A double gem pack in the dress of a season, which closes itself when the offer's time has run out.
class SeasonOffer : public BasePopup {
public:
    // Fails for a type that is no season.
    bool initWithParams(OfferType season);

protected:
    void onEnter() override;

private:
    static Node* getCreateGemContent(const char* plateFile, int count);

    void countDown();
    void onBuyHandler(const PaymentInfo& offer);
    void onBuyCallbackHandler() { onClose(); }
};

template <OfferType Season>
class OfferOfSeason : public SeasonOffer {
public:
    static OfferOfSeason* create() { return make<OfferOfSeason>(Season); }
};

using BlackFridayOffer = OfferOfSeason<OFFER_BLACK_FRIDAY>;
using XmasOffer = OfferOfSeason<OFFER_XMAS>;
using ValentineOffer = OfferOfSeason<OFFER_VALENTINE>;

} // namespace velmora
