#pragma once

#include "ui/BasePopup.h"
#include "util/JsonFwd.h"

namespace velmora {

// Announces that the boosters are unlocked, and asks the server for the first of them.
class ItemUnlock : public BasePopup {
public:
    static ItemUnlock* create() { return make<ItemUnlock>(); }
    bool init();

private:
    void onAcceptHandler();
    static void onAcceptComplete(bool answered, const JsonValue& answer);
};

} // namespace velmora
