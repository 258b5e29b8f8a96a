/*
 * Builds the pieces of a screen in layers: the general makers of pictures, texts and buttons take
 * a file or a text code, and the named ones fix the file, corners, style or size and pass the rest
 * on to them. Pictures come through ImageManager and texts through LanguageManager, whose tables
 * must be loaded first for a code to be found. The pieces are handed back without a parent, so the
 * caller adds and places them.
 */
#include "ui/Kit.h"

#include "data/GameTypes.h"
#include "ui/BasePopup.h"
#include "ui/CustomCheckBox.h"
#include "ui/ImageManager.h"
#include "ui/LanguageManager.h"
#include "ui/ProfileSprite.h"
#include "ui/RichTextBox.h"
#include "ui/SpriteAnimation.h"
#include "util/CommonUtil.h"
#include "util/StringUtil.h"

namespace velmora::kit {

std::string textOf(const std::string& code)
{
    return LanguageManager::getInstace()->getText(code);
}

Sprite* picture(const std::string& file)
{
    // Screens are built while the loop is paused too, and cannot do with a null.
    Sprite* sprite = ImageManager::getSprite(file);
    // While the loop is paused, getSprite gives null for a missing file, so this second call names
    // the default picture itself; at other times the first call has already tried it.
    return sprite ? sprite : ImageManager::getSprite(ImageManager::kDefaultPicture);
}

Sprite* picture(const std::string& file, Size stretchedTo)
{
    Sprite* sprite = picture(file);
    CommonUtil::scaleImage(sprite, static_cast<int>(stretchedTo.width), static_cast<int>(stretchedTo.height));
    return sprite;
}

NinePatch* ninePatch(const std::string& file, const Rect& center, Size size)
{
    return NinePatch::create(ImageManager::getTexture(file), center, size);
}

SpriteAnimation* strip(const std::string& file, Size frame, int delayMs)
{
    return SpriteAnimation::create(ImageManager::getTexture(file), static_cast<int>(frame.width),
                                   static_cast<int>(frame.height), delayMs);
}

Sprite* itemPicture(int itemType)
{
    // The order follows the item types from ITEM_COMBO upward, because the type less ITEM_COMBO is
    // the index. A new stocked item needs its file here, or the index runs past the end.
    constexpr const char* files[] = {
        "images/common/item/combo.png", "images/common/item/shield.png", "images/common/item/extratime.png",
        "images/common/item/hint.png",  "images/common/item/freeze.png",
    };
    return picture(isStockedItem(itemType) ? files[itemType - ITEM_COMBO] : ImageManager::kDefaultPicture);
}

Sprite* boosterPicture(int itemType)
{
    return isBooster(itemType) ? itemPicture(itemType) : picture(ImageManager::kDefaultPicture);
}

Node* portrait(const std::string& address, const std::string& frameFile)
{
    Sprite* frame = picture(frameFile);
    // The frame is the shape that clips, and it also gives the profile picture its width and
    // height.
    ClipNode* window = ClipNode::create(frame, 0.05f);
    window->add(ProfileSprite::create(address, "images/common/icon/profile.png", static_cast<int>(frame->width()),
                                      static_cast<int>(frame->height())));
    return window;
}

NinePatch* brownFrame(Size size)
{
    return ninePatch("images/common/frame/frame_brown.png", kLargeCorners, size);
}

NinePatch* landmarkFrame(Size size)
{
    return ninePatch("images/popup/stage/frame_landmark.png", kLargeCorners, size);
}

NinePatch* brownPanel(Size size, const Rect& center)
{
    return ninePatch("images/common/cbg/cbg_brown.png", center, size);
}

NinePatch* greenPanel(Size size)
{
    return ninePatch("images/common/cbg/cbg_green.png", kSmallCorners, size);
}

ClipNode* panelWindow(Size size, Vec2 position, std::optional<float> alphaThreshold, const Rect& center)
{
    NinePatch* outline = brownPanel(size, center);
    // The outline is moved and not the window, so what is added to the window keeps the
    // coordinates of the window's parent as long as the window stays at (0, 0).
    outline->setPosition(position);
    return ClipNode::create(outline, alphaThreshold);
}

TextBox* text(const std::string& code, Size box, const std::string& style, int size, TextAlign align)
{
    return label(textOf(code), box, style, size, align);
}

TextBox* label(const std::string& text, Size box, const std::string& style, int size, TextAlign align)
{
    TextBox* textBox = TextBox::create(static_cast<int>(box.width), static_cast<int>(box.height), style, size, align);
    textBox->setText(text);
    return textBox;
}

TextBox* title(const std::string& code, Size box)
{
    return text(code, box, "popup_sans_002", 45);
}

TextBox* message(const std::string& code, Size box)
{
    return text(code, box, "popup_arial_011", 24);
}

RichTextBox* citySentence(const std::string& code, int episode, Rgb cityColor, Size box, const std::string& style,
                          int size, TextAlign align)
{
    // A text such as "Welcome to %s!" gives "Welcome to " and "!", and the city is pushed between
    // them. A text without the mark gives one piece; the empty piece put in front of it moves the
    // city to the start and keeps pieces[1] in range.
    std::vector<std::string> pieces = StringUtil::split(textOf(code), "%s");
    if (pieces.size() == 1)
        pieces.insert(pieces.begin(), "");

    RichTextBox* sentence =
        RichTextBox::create(static_cast<int>(box.width), static_cast<int>(box.height), style, size, align);
    sentence->PushElement(pieces[0], size, sentence->getFontColor());
    sentence->PushElement(LanguageManager::getInstace()->getEpisodeName(episode), size, cityColor);
    sentence->PushElement(pieces[1], size, sentence->getFontColor());
    return sentence;
}

Node* face(const std::string& file)
{
    Node* node = Node::create();
    node->setCascading(true);
    node->setSize(node->add(picture(file))->size());
    return node;
}

NinePatch* wideSheet(const std::string& file, float width, const Rect& center)
{
    return ninePatch(file, center, {width, 66});
}

SpriteButton* button(Node* sheet, Click click)
{
    SpriteButton* made = SpriteButton::create(sheet);
    // The callback's argument is dropped, since a Click takes none. The Click must hold a
    // function, because calling an empty std::function throws.
    made->m_ClickCallback = [click = std::move(click)](void*) { click(); };
    return made;
}

SpriteButton* button(const std::string& file, Click click)
{
    return button(picture(file), std::move(click));
}

SpriteButton* button(Node* sheet, const Caption& caption, Click click)
{
    SpriteButton* made = button(sheet, std::move(click));
    made->setTextBox(caption.style, caption.size, caption.code, caption.leftInset, caption.y, caption.rightInset);
    return made;
}

SpriteButton* yellowButton(const std::string& code, Click click)
{
    return button(ninePatch("images/common/btn/btn_yellow.png", {50, 33, 126, 0}, {226, 66}),
                  {"btn_sans_001", 35, code, 0, 4, 2}, std::move(click));
}

SpriteButton* closeButton(Click click)
{
    return button("images/common/btn/btn_x.png", std::move(click));
}

SpriteButton* closeButton(BasePopup* popup)
{
    // Only the bare pointer is kept, so the popup has to live as long as the button can be
    // clicked.
    return closeButton([popup] { popup->onClose(); });
}

SpriteButton* oneShot(SpriteButton* button)
{
    button->m_KeepEnabled = false;
    return button;
}

SpriteButton* disabled(SpriteButton* button)
{
    button->setEnabled(false);
    return button;
}

CustomCheckBox* checkBox()
{
    return CustomCheckBox::create(picture("images/common/icon/checkbg.png"), picture("images/common/icon/check.png"));
}

Node* hoppingMascot(std::optional<int> rounds)
{
    const Action rest = wait(0.1f);
    const Action up = moveBy(0.1f, {0, 10});
    const Action down = moveBy(0.1f, {0, -10});

    Node* mascot = Node::create();
    mascot->setCascading(true);
    // Both faces run the same timetable with show and hide swapped, so one is seen at a time. A
    // hop takes 0.3 s (up, rest, down), and a round 0.1 + 0.3 + 0.3 + 0.1 = 0.8 s.
    const auto addFace = [&](const char* file, const Action& onGround, const Action& inAir) {
        // The face changes back before the way down, so the normal face is the one seen falling.
        // Up and down cancel out, and the next hop starts from the same height.
        const Action hop = sequence(inAir, up, rest, onGround, down);
        const Action round = sequence(onGround, rest, hop, hop, rest);
        Sprite* face = mascot->add(picture(file));
        face->setVisible(false);
        // After a set number of rounds the normal face stays in view, since the last change in a
        // round is onGround.
        face->run(rounds ? repeat(*rounds, round) : forever(round));
    };
    addFace("images/common/character/normal.png", show(), hide());
    addFace("images/common/character/happy.png", hide(), show());
    return mascot;
}

} // namespace velmora::kit
