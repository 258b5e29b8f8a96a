#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

class TextBox;

// The game's button: a picture, centred on the node's origin, with an optional label, icon and cool-down.
class SpriteButton : public Node {
public:
    // Without a sheet and deaf to touches until `initWithParams`.
    static SpriteButton* create() { return make<SpriteButton>(); }
    // `noScale` leaves out the press scale and `keepColor` the sheet's grey look; both together silence the click.
    static SpriteButton* create(Node* sheet, bool enabled = true, bool noScale = false, int value = 0,
                                bool keepColor = false)
    {
        return make<SpriteButton>(sheet, enabled, noScale, value, keepColor);
    }
    SpriteButton();
    bool initWithParams(Node* sheet, bool enabled, bool noScale, int value, bool keepColor);

    bool isEnabled() const { return m_Enabled; }
    void setEnabled(bool enabled, int = 0);
    // Disables the button for that long, while the overlay shows through a growing sector.
    void setEnabledDelay(float seconds, Node* overlay);

    const std::string& getParam() const { return m_Param; }
    void setParam(const std::string& param) { m_Param = param; }

    Node* getSheet() const { return m_Sheet; }
    void changeTextrue(Node* sheet);

    // The insets keep the label clear of an icon or of the sheet's edge.
    void setTextBox(const std::string& fontStyle, int size, const std::string& textCode, int leftInset, int y,
                    int rightInset);
    void setTextCode(const std::string& textCode);
    // x is measured from the sheet's left edge.
    void addIcon(Node* icon, int x, int y);

    void setSelected(Node* mark);
    void setUnSelected();

    // Told the parameter (a std::string*) when one is set, else the button's user object.
    std::function<void(void*)> m_ClickCallback;
    // False makes a button that disables itself on its first click.
    bool m_KeepEnabled = true;

protected:
    void addEvent();
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    // The click.
    virtual void touchEvent();

    Node* m_Holder = nullptr;
    int m_Value = 0;

private:
    TextBox* label() const;
    bool covers(const Touch& touch, float margin) const;
    void showPressed(bool pressed);
    void onUpdateCanvas(float dt);
    void onDelayEnabled();

    Node* m_Sheet = nullptr;
    std::string m_Param;
    bool m_Enabled = true;
    bool m_NoScale = false;
    bool m_KeepColor = false;
    Vec2 m_PressPoint{0, 0};
    std::int64_t m_LastClickTime = 0;
    float m_DelaySeconds = 0;
    float m_DelayElapsed = 0;
};

} // namespace velmora
