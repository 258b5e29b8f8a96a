/*
 * Lists the languages with a check box each, and changes nothing until the apply button is
 * pressed. currentRow turns the language in use into a row, which is selected when the list is
 * built and compared with the player's choice on applying. Rows count from 1 but the language
 * table from 0, so each lookup subtracts one.
 */
#include "popups/LanguagePopup.h"

#include "data/UserInfo.h"
#include "frame/GameManager.h"
#include "ui/CustomCheckBox.h"
#include "ui/Kit.h"
#include "ui/LanguageManager.h"
#include "ui/ListScrollView.h"

namespace velmora {
namespace {

// In the order of the rows, which count from 1.
constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "pt", "ko", "ja", "zh"};
// Follows the table, so a new language gets its row by itself, but it also needs a "lang_" picture
// and a "common_txt_" text.
constexpr int kRowCount = std::size(kLanguages);
constexpr int kRowHeight = 49;

// Pictures and text codes call Korean "kr", and so do some devices.
std::string assetNameOf(const std::string& code)
{
    return code == "ko" ? "kr" : code;
}

int currentRow()
{
    // Both sides go through assetNameOf, so a device that reports "kr" still finds "ko" in row 6.
    for (int row = 1; row <= kRowCount; ++row)
        if (assetNameOf(kLanguages[row - 1]) == assetNameOf(LanguageManager::getInstace()->m_LanguageCode))
            return row;
    // A language that is not in the table falls back to the first row, English.
    return 1;
}

// One language's name, with a check box.
class LanguageItem : public ListViewItem {
public:
    static LanguageItem* create(const std::string& code) { return make<LanguageItem>(code); }

    bool initWithParams(const std::string& code)
    {
        setSize({238, kRowHeight});
        // Anchored at its top left corner, so the position given to addRow is the row's top edge.
        setAnchor({0, 1});
        add(kit::picture("images/popup/common/lang_" + assetNameOf(code) + ".png"), {119, 25});
        m_CheckBox = add(kit::checkBox(), {210, 29});
        m_CheckBox->m_CheckCallback = [this](bool) { onCheckHandler(); };
        return true;
    }

    bool isSelect() const override { return m_CheckBox->isChecked(); }
    void onSelect(bool on) override { m_CheckBox->setCheck(on); }

private:
    CustomCheckBox* m_CheckBox = nullptr;
};

} // namespace

std::string LanguagePopup::currentNameCode()
{
    return "common_txt_" + assetNameOf(kLanguages[currentRow() - 1]);
}

bool LanguagePopup::init()
{
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false))
        return false;
    // addList selects this row and scrolls to it, so it has to be known first.
    m_SelectIndex = currentRow();

    place(kit::brownFrame({316, 450}));
    place(kit::title("popup_title_select_language", {250, 50}), {0, 172});
    place(kit::brownPanel({254, 247}, kit::kLargeCorners), {0, 10});
    addList();
    place(kit::button(kit::wideSheet("images/common/btn/btn_yellow.png", 266, {20, 20, 105, 37}),
                      {"btn_sans_001", 30, "common_button_apply", 0, 6, 2}, [this] { onApplyHandler(); }),
          {0, -166});
    place(kit::closeButton(this), {137, 205});
    return true;
}

void LanguagePopup::addList()
{
    m_List = ListScrollView::create(254, 245, kRowHeight, kRowCount, ScrollView::Direction::Vertical, 1, 0);
    // Heights count from the bottom: row 1 has its top at 8 * 49 = 392 and row 8 at 49.
    for (int row = 1; row <= kRowCount; ++row)
        m_List->addRow(LanguageItem::create(kLanguages[row - 1]), row, {0, (kRowCount - row + 1) * kRowHeight});
    m_List->setSelectIndex(m_SelectIndex, false);
    m_List->setMoveTo(m_SelectIndex, 0);
    place(kit::panelWindow({254, 245}, {0, 12}, 0.2f))->add(m_List, {-119, -116});
}

void LanguagePopup::onApplyHandler()
{
    // An unchanged choice, or an index outside the table, only closes the popup and spares the
    // reload.
    if (const int row = m_List->getSelectedIndex(); row != m_SelectIndex && row >= 1 && row <= kRowCount) {
        LanguageManager::getInstace()->changeLanguage(kLanguages[row - 1]);
        // The map is loaded after the language has changed, so that it is built with the new
        // texts.
        GameManager::getInstance()->episodeLoading(UserInfo::getInstance()->getCurrentEpisode());
    }
    onClose();
}

} // namespace velmora
