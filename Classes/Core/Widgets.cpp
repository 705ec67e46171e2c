/*
 * Creates buttons, pictures, labels, edit fields and radio boxes, hands them to their parent node
 * and returns the plain pointer for further set-up. Buttons run through onPress, which puts the
 * click sound before the action. A radio pair is two check boxes whose toggle handlers call
 * chooseRadio, so that selection and touch state change together.
 */
#include "Core/Widgets.h"

#include "Core/GlobalConfig.h"
#include "Core/Helpers.h"

using namespace engine;

void onPress(Widget* widget, std::function<void()> action) {
    widget->onClick([action = std::move(action)] {
        playClick();
        // An empty function is allowed: the widget then only clicks.
        if (action)
            action();
    });
}

Button* addButton(Node* parent, const ButtonPictures& pictures, Vec2 position, std::function<void()> action,
                  int zOrder) {
    Button* button =
        parent->add(Button::create(pictures.normal, pictures.pressed, pictures.disabled), position, zOrder);
    onPress(button, std::move(action));
    return button;
}

Sprite* addSprite(Node* parent, std::string_view picture, Vec2 position, int zOrder) {
    return parent->add(Sprite::create(picture), position, zOrder);
}

Label* addLabel(Node* parent, std::string_view text, int fontSize, Color color, Vec2 position, int zOrder,
                Vec2 anchorPoint) {
    Label* label = parent->add(Label::create(text, fontSize, color), position, zOrder);
    label->setAnchorPoint(anchorPoint);
    return label;
}

// The text is centred on its position, so half its width plus 4 is the least x allowed: a label
// 200 wide asked for at x 60 goes to 104.
void addVersionLabel(Node* parent, Color color, Vec2 position) {
    Label* label = addLabel(parent, "版本号: " + option("Version"), 18, color, position, 1);
    // Near the screen's left edge, a long version moves right rather than lose its start.
    label->setPosition({std::max(position.x, label->getContentSize().width / 2 + 4), position.y});
}

EditBox* addEditBox(Node* parent, const EditStyle& style, Vec2 position, int zOrder) {
    constexpr int kFontSize = 20;
    EditBox* box = parent->add(EditBox::create(style.size, "common/pic_EditBack.png"), position, zOrder);
    box->setFontSize(kFontSize);
    box->setFontColor(style.color);
    // All boxes share one light ground, which is dyed dark under light text.
    if (style.color.g > 128)
        box->setColor({14, 44, 52});
    box->setMaxLength(style.maxLength);
    box->setPassword(style.password);
    return box;
}

CheckBox* addRadioBox(Node* parent, Vec2 position) {
    return parent->add(
        CheckBox::create("login/m_picBtnNormal.png", "login/m_picBtnSelect.png", "login/m_picBtnDisable.png"),
        position);
}

void chooseRadio(CheckBox* chosen, CheckBox* other) {
    chosen->setSelected(true);
    chosen->setTouchEnabled(false);
    other->setSelected(false);
    other->setTouchEnabled(true);
}

// The handlers keep plain pointers to both boxes, so neither may go while the other can still be
// touched. The toggle's own argument is ignored: a chosen box takes no touch, so a touch that
// toggles a box is a new choice.
void makeRadioPair(CheckBox* first, CheckBox* second, std::function<void(bool)> onChoice) {
    for (const auto& pair : {std::pair(first, second), std::pair(second, first)})
        pair.first->onToggle([pair, first, onChoice](bool) {
            // The pair switches before the callback, which thus finds both boxes in their new
            // state.
            chooseRadio(pair.first, pair.second);
            if (onChoice)
                onChoice(pair.first == first);
        });
    chooseRadio(first, second);
}

void swallowTouches(Node* node) {
    node->addTouchListener({.mode = TouchMode::Swallow});
}
