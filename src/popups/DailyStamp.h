#pragma once

#include "ui/BasePopup.h"
#include "util/JsonFwd.h"

namespace velmora {

class DailyStampItem;
class SpriteButton;

// The card of seven daily rewards: asks the server which day is due, and collects it.
class DailyStamp : public BasePopup {
public:
    static DailyStamp* create() { return make<DailyStamp>(); }
    bool init();

private:
    void request();
    void onDailyRequestCompleted(bool ok, const JsonValue& answer);
    void onReceiveHandler();
    static void onDailyReceiveRequestCompleted(bool ok, const JsonValue& answer);

    SpriteButton* m_ReceiveButton = nullptr;
    std::vector<DailyStampItem*> m_DayItems; // day 1 first
};

} // namespace velmora
