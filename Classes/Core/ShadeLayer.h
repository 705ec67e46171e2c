// The base of the hall's dialogs: a layer that darkens the screen and swallows every touch, so that only its own
// content reacts. A dialog is made once by its owner and afterwards only shown and hidden.
#pragma once

#include "engine/Controls.h"
#include "engine/Layout.h"

class ShadeLayer : public engine::Layer {
public:
    static ShadeLayer* create();

    engine::Sprite* getShadeSprite() const { return m_shade; }
    void setShadeSprite(engine::Sprite* shade);

    /// Hides the dialog, which keeps its contents.
    virtual void close() { setVisible(false); }

protected:
    /// Every derived dialog calls this first.
    bool init();

    /// Adds a picture at the middle of the screen.
    engine::Sprite* addBackground(std::string_view picture);
    /// The usual close button, `inset` from the background's top right corner.
    engine::Button* addCloseButton(const engine::Sprite* background, engine::Vec2 inset = {14, 17});

private:
    engine::Sprite* m_shade = nullptr;
};

/// Tells the player that a screen cannot be opened, since a file of it is damaged.
void tellScreenUnreadable();

/// Makes a screen or a dialog with `make`. When a layout of it cannot be read, the player is told, nothing is made,
/// and they stay where they were: a screen without its layout would have no way out.
template <class Make>
auto openScreen(Make make) -> decltype(make()) {
    try {
        return make();
    } catch (const engine::UnreadableLayout&) {
        tellScreenUnreadable();
        return nullptr;
    }
}

/// Shows a dialog of `owner`, after making it if this is its first use. Null when it cannot be made.
template <class Dialog, class Owner>
Dialog* showDialog(Dialog*& dialog, Owner* owner, int zOrder) {
    if (!dialog) {
        Dialog* made = openScreen([owner] { return Dialog::create(owner); });
        if (!made)
            return nullptr;
        dialog = owner->add(made, {}, zOrder);
    }
    dialog->setVisible(true);
    return dialog;
}

/// Removes a dialog with all that it holds; its next use makes a new one.
template <class Dialog>
void dropDialog(Dialog*& dialog) {
    if (dialog)
        std::exchange(dialog, nullptr)->removeFromParent();
}
