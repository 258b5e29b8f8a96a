#pragma once

#include "ui/SelectButton.h"

namespace velmora {

// A row or a column of buttons of which one is selected.
class ButtonGroup : public Node {
public:
    // Any other direction is vertical.
    static constexpr int kHorizontal = 1;

    static ButtonGroup* create(int gap, int direction) { return make<ButtonGroup>(gap, direction); }
    bool initWithParams(int gap, int direction);

    // Takes over the button's parameter and click callback.
    void addButton(SelectButton* button);
    std::vector<SelectButton*> getButtonList() const { return m_Buttons; }

    // Indexes count from 0. The second form changes the look of that one button only.
    void setSelectIndex(int index, bool silent);
    void setSelectItemIndex(int index, bool on);

    void setEnabled(bool enabled);
    void changeGap(int gap);
    // Runs every button's `onUpdate`.
    void update();
    // Lays the buttons out.
    void updateRange();

    // Told the selected button's number, counted from 1, at every click.
    std::function<void(int)> m_SelectCallback;

private:
    std::vector<SelectButton*> m_Buttons;
    int m_Gap = 0;
    int m_Direction = kHorizontal;
    int m_SelectedIndex = -1;
};

} // namespace velmora
