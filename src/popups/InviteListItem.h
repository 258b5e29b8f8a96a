#pragma once

#include "ui/CustomCheckBox.h"
#include "ui/ListViewItem.h"

namespace velmora {

struct InviteInfo;

// A contact's row in an invitation list. It comes bare, and can be selected only once it is given a check box.
class InviteListItem : public ListViewItem {
public:
    static InviteListItem* create(const InviteInfo& contact) { return make<InviteListItem>(contact); }
    bool initWithParams(const InviteInfo&) { return true; }

    bool isSelect() const override { return m_CheckBox && m_CheckBox->isChecked(); }
    void onSelect(bool on) override
    {
        if (m_CheckBox)
            m_CheckBox->setCheck(on);
    }

    CustomCheckBox* m_CheckBox = nullptr;
};

} // namespace velmora
