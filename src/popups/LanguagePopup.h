#pragma once

#include "ui/BasePopup.h"

namespace velmora {

class ListScrollView;

// Lets the player choose a language, and has the map built again in it.
class LanguagePopup : public BasePopup {
public:
    static LanguagePopup* create() { return make<LanguagePopup>(); }
    bool init();

    // The text code of the current language's own name.
    static std::string currentNameCode();

private:
    void addList();
    void onApplyHandler();

    ListScrollView* m_List = nullptr;
    int m_SelectIndex = -1; // the row of the current language
};

} // namespace velmora
