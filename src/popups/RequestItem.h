#pragma once

#include "popups/FriendRow.h"
#include "ui/CustomCheckBox.h"

namespace velmora {

// What a RequestItem is made from.
struct SendItemInfo {
    bool selected = false;
    std::string socialId;
    std::string userIdx;
    std::string name;
    std::string pictureId;
    int index = 0; // from 1
};

// One friend in a FriendPicker, with a check box that starts checked.
class RequestItem : public FriendRow {
public:
    static RequestItem* create(const SendItemInfo& info) { return make<RequestItem>(info); }
    bool initWithParams(const SendItemInfo& info);

    bool isSelect() const override { return m_CheckBox->isChecked(); }
    void onSelect(bool on) override { m_CheckBox->setCheck(on); }

private:
    CustomCheckBox* m_CheckBox = nullptr;
};

} // namespace velmora
