#pragma once

#include "ui/SpriteButton.h"

namespace velmora {

// A tab-like button with a second sheet for while it is selected.
class SelectButton : public SpriteButton {
public:
    // The `value` that hangs the selected sheet from its top, or stands it on its bottom; others leave it in place.
    static constexpr int kHanging = 1;
    static constexpr int kStanding = 2;

    static SelectButton* create(Node* normal, Node* selectedSheet, bool enabled = true, bool noScale = false,
                                int value = 0, bool keepColor = false)
    {
        return make<SelectButton>(normal, selectedSheet, enabled, noScale, value, keepColor);
    }
    bool initWithParams(Node* normal, Node* selectedSheet, bool enabled, bool noScale, int value, bool keepColor);

    virtual void selected(bool on);
    bool isSelected() const { return m_Selected; }
    virtual void onUpdate() {}

    // How far the selected sheet juts out on each side.
    float sheetGap() const { return (m_SelectedSheet->width() - getSheet()->width()) / 2; }
    // Of the sheet that is showing.
    float width() const { return shownSheet()->width(); }
    float height() const { return shownSheet()->height(); }

private:
    Node* shownSheet() const { return m_Selected ? m_SelectedSheet : getSheet(); }

    Node* m_SelectedSheet = nullptr;
    bool m_Selected = false;
};

} // namespace velmora
