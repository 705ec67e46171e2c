/*
 * Gives sprites the behaviour of buttons, check boxes and sliders. A touch on the latter two goes
 * through the same setter that the program uses, and `touched` then calls the handler. `Button`
 * keeps no picture state and chooses what to show at each draw. `Slider` has no value of its own
 * either: it reads the percentage of its fill bar, from which the thumb is placed.
 */
#include "engine/Controls.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kPressedTint{205, 205, 205};
constexpr Color kDisabledTint{130, 130, 130};

} // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : Sprite(normal), m_pressedFrame(pictures().get(pressed)), m_disabledFrame(pictures().get(disabled)) {
    setTouchEnabled(true);
}

void Button::draw(Renderer& renderer, const Placement& placement) {
    const SpriteFrame& special = isEnabled() ? m_pressedFrame : m_disabledFrame;
    // A state's own picture is used if it has a texture and differs from the normal one. Otherwise
    // the normal picture is drawn with a tint in place of the node's colour.
    if (isEnabled() && !isPressed())
        drawFrame(renderer, placement, frame(), getColor());
    else if (special.texture && &special != &frame())
        drawFrame(renderer, placement, special, getColor());
    else
        drawFrame(renderer, placement, frame(), isEnabled() ? kPressedTint : kDisabledTint);
    m_title.draw(renderer, placement, localBox(), m_titleColor);
}

// Without a disabled picture the background's name is stored, so disabling changes neither the
// picture nor the mark.
CheckBox::CheckBox(std::string_view background, std::string_view mark, std::string_view disabled)
    : Sprite(background), m_background(background), m_disabled(disabled.empty() ? background : disabled),
      m_mark(add(Sprite::create(mark), getContentSize().centre())) {
    setTouchEnabled(true);
    setSelected(false);
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    stateChanged();
}

void CheckBox::stateChanged() {
    setPicture(isEnabled() ? m_background : m_disabled);
    // Must follow `setPicture`, as it asks which picture is shown now: the mark belongs to the
    // background and is hidden over a separate disabled picture.
    m_mark->setVisible(m_selected && getPicture() == m_background);
}

void CheckBox::touched(TouchEvent event) {
    if (event != TouchEvent::Ended)
        return;
    // The state changes before the handler runs, so `isSelected` already agrees with the handler's
    // argument.
    setSelected(!m_selected);
    if (m_onToggle)
        m_onToggle(m_selected);
}

Slider::Slider(std::string_view track, std::string_view fill, std::string_view thumb)
    : Sprite(track), m_fill(add(ProgressBar::create(fill), getContentSize().centre())),
      m_thumb(add(Sprite::create(thumb))) {
    setTouchEnabled(true);
    setValue(0);
}

void Slider::setValue(float value) {
    m_fill->setPercent(value * 100);
    // Uses `getValue` and not the argument, so the thumb stands where the fill bar ends. A value
    // of 0.25 on a track 200 wide gives x 50.
    m_thumb->setPosition({getContentSize().width * getValue(), getContentSize().height / 2});
}

void Slider::setContentSize(Size size) {
    Sprite::setContentSize(size);
    m_fill->setContentSize(size);
    m_fill->setPosition(size.centre());
    // The thumb's place depends on the track's size, so the same value is set again.
    setValue(getValue());
}

NodeDescription Slider::describe() const {
    return {"slider", getPicture(), std::to_string(getPercent()), isEnabled()};
}

bool Slider::hitTest(Vec2 world) const {
    // The track is thin, so the slider answers wherever the thumb can go.
    const Size track = getContentSize();
    const Size thumb = m_thumb->getContentSize();
    // Half a thumb is added at each end: a 200 by 10 track with a 30 by 30 thumb answers from x
    // -15 to 215 and y -10 to 20.
    const Size reach{track.width + thumb.width, std::max(track.height, thumb.height)};
    return Rect{track.centre() - reach.centre(), reach}.contains(convertToNodeSpace(world));
}

void Slider::touched(TouchEvent event) {
    if (event != TouchEvent::Began && event != TouchEvent::Moved)
        return;
    const float before = getValue();
    setValue(convertToNodeSpace(getTouchLocation()).x / getContentSize().width);
    // Compares the value as read back, so a drag that leaves it unchanged does not call the
    // handler.
    if (getValue() != before && m_onChange)
        m_onChange();
}

} // namespace engine
