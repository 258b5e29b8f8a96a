#pragma once

#include "engine/scene/ClipNode.h"
#include "engine/scene/NinePatch.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace velmora {
class BasePopup;
class CustomCheckBox;
class RichTextBox;
class SpriteAnimation;
} // namespace velmora

// The pieces that screens are put together from. Each is centred on the point where it is placed.
namespace velmora::kit {

using Click = std::function<void()>;

// The text of a code in the player's language.
std::string textOf(const std::string& code);

// Pictures.

Sprite* picture(const std::string& file);
Sprite* picture(const std::string& file, Size stretchedTo);
NinePatch* ninePatch(const std::string& file, const Rect& center, Size size);
// A picture cut into frames of that size, as many as it has columns.
SpriteAnimation* strip(const std::string& file, Size frame, int delayMs = 70);
// The picture of an ItemType; the stand-in for any other number.
Sprite* itemPicture(int itemType);
// The picture of a booster; the stand-in for any other item or number.
Sprite* boosterPicture(int itemType);
// A player's downloaded picture, in the size and the shape of that frame picture.
Node* portrait(const std::string& address, const std::string& frameFile);

// Frames and panels.

inline constexpr Rect kSmallCorners{20, 20, 60, 60};
inline constexpr Rect kLargeCorners{40, 40, 20, 20};

NinePatch* brownFrame(Size size);
NinePatch* landmarkFrame(Size size);
NinePatch* brownPanel(Size size, const Rect& center = kSmallCorners);
NinePatch* greenPanel(Size size);
// Shows what is added to it only within a panel's outline; place it at (0, 0).
ClipNode* panelWindow(Size size, Vec2 position, std::optional<float> alphaThreshold = std::nullopt,
                      const Rect& center = kSmallCorners);

// Texts: `text` looks a code up, `label` shows what it is given.

TextBox* text(const std::string& code, Size box, const std::string& style, int size,
              TextAlign align = ALIGN_CENTER_MIDDLE);
TextBox* label(const std::string& text, Size box, const std::string& style, int size,
               TextAlign align = ALIGN_CENTER_MIDDLE);
TextBox* title(const std::string& code, Size box);
TextBox* message(const std::string& code, Size box);
// A sentence with the episode's city, in a colour of its own, in place of its "%s", or in front when it has none.
RichTextBox* citySentence(const std::string& code, int episode, Rgb cityColor, Size box, const std::string& style,
                          int size, TextAlign align = ALIGN_CENTER_MIDDLE);

// Buttons.

// A button's label, in the order of SpriteButton::setTextBox.
struct Caption {
    std::string style;
    int size = 0;
    std::string code;
    int leftInset = 0;
    int y = 0;
    int rightInset = 2;
};

// A button's sheet that carries more than its picture: a node of that size, with the picture's centre at its origin.
Node* face(const std::string& file);
// One of the wide button pictures, stretched to that width.
NinePatch* wideSheet(const std::string& file, float width = 226, const Rect& center = {50, 33, 106, 0});
SpriteButton* button(Node* sheet, Click click);
SpriteButton* button(const std::string& file, Click click);
SpriteButton* button(Node* sheet, const Caption& caption, Click click);
SpriteButton* yellowButton(const std::string& code, Click click);
SpriteButton* closeButton(Click click);
SpriteButton* closeButton(BasePopup* popup);
// Makes the button disable itself on its first click.
SpriteButton* oneShot(SpriteButton* button);
// For a button that waits for an answer.
SpriteButton* disabled(SpriteButton* button);
// It starts checked.
CustomCheckBox* checkBox();

// The mascot's two faces taking turns at hopping: for that many rounds of 0.8 s, or without end.
Node* hoppingMascot(std::optional<int> rounds);

} // namespace velmora::kit
