// One-line ways to put the house's usual widgets on a screen. Each adds the widget to `parent`, which owns it.
#pragma once

#include "engine/Controls.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

/// The pictures of a button. A bare stem stands for stem + "N.png" and, while pressed, stem + "S.png".
struct ButtonPictures {
    ButtonPictures(const char* stem) : ButtonPictures(std::string(stem)) {}
    ButtonPictures(const std::string& stem) : normal(stem + "N.png"), pressed(stem + "S.png") {}
    ButtonPictures(std::string normalPicture, std::string pressedPicture, std::string disabledPicture = {})
        : normal(std::move(normalPicture)), pressed(std::move(pressedPicture)), disabled(std::move(disabledPicture)) {}

    /// The stem's two pictures, and stem + "D.png" while disabled.
    static ButtonPictures withDisabled(const std::string& stem) {
        return {stem + "N.png", stem + "S.png", stem + "D.png"};
    }

    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// Makes a widget play the click sound and then run `action` when it is released.
void onPress(engine::Widget* widget, std::function<void()> action);

engine::Button* addButton(engine::Node* parent, const ButtonPictures& pictures, engine::Vec2 position,
                          std::function<void()> action, int zOrder = 0);
engine::Sprite* addSprite(engine::Node* parent, std::string_view picture, engine::Vec2 position, int zOrder = 0);
engine::Label* addLabel(engine::Node* parent, std::string_view text, int fontSize, engine::Color color,
                        engine::Vec2 position, int zOrder = 0, engine::Vec2 anchorPoint = engine::anchor::Centre);

/// The label with the option "Version".
void addVersionLabel(engine::Node* parent, engine::Color color, engine::Vec2 position);

/// The text colour of most of the hall's forms.
inline constexpr engine::Color kFormInk{25, 85, 119};

struct EditStyle {
    engine::Size size;
    engine::Color color;
    std::size_t maxLength;
    bool password = false;
};

engine::EditBox* addEditBox(engine::Node* parent, const EditStyle& style, engine::Vec2 position, int zOrder = 0);

/// Hides a node and hands it back: `hidden(addSprite(...))`.
template <class T>
T* hidden(T* node) {
    node->setVisible(false);
    return node;
}

engine::CheckBox* addRadioBox(engine::Node* parent, engine::Vec2 position);
/// Selects one box of a radio pair and makes it deaf to touches, so that it cannot be unticked; the other one is
/// the reverse.
void chooseRadio(engine::CheckBox* chosen, engine::CheckBox* other);
/// Makes two check boxes a radio pair with the first one chosen. `onChoice` hears the player's choices.
void makeRadioPair(engine::CheckBox* first, engine::CheckBox* second,
                   std::function<void(bool firstChosen)> onChoice = {});

/// Keeps every touch from what lies under `node` while that is shown.
void swallowTouches(engine::Node* node);
