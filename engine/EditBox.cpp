/*
 * Holds the typed text as whole characters with a caret index, and turns keyboard events into
 * changes of both. Input arrives through insert, setComposition and press; these end in refresh,
 * which rebuilds the shown text and the copy up to the caret that draw measures to place the
 * caret. At most one box has the keyboard, recorded in two variables shared by all boxes. The
 * caret must stay between 0 and the number of characters, since the string calls rely on it.
 */
#include "engine/EditBox.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/View.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr int kCaretBlinkMs = 500;
constexpr std::uint8_t kPlaceHolderAlpha = 130;

// Stays set after editing ends, for lastTapped. Whenever `hasKeyboard` is true this must not be
// null, since editing and endEditing use it unchecked.
EditBox* tappedBox = nullptr;
bool hasKeyboard = false;

} // namespace

EditBox::EditBox(Size size, std::string_view background) : Sprite(background) {
    setNineSlice(true);
    setContentSize(size);
    setTouchEnabled(true);
}

EditBox::~EditBox() {
    if (tappedBox == this) {
        tappedBox = nullptr;
        hasKeyboard = false;
    }
}

void EditBox::setText(std::string_view text) {
    m_characters = base::decodeUtf8(text);
    m_caret = m_characters.size();
    refresh();
}

std::string EditBox::getText() const {
    return base::encodeUtf8(m_characters);
}

void EditBox::setFontSize(int size) {
    m_shown.setFontSize(size);
    m_beforeCaret.setFontSize(size);
    m_placeHolder.setFontSize(size);
    refresh();
}

void EditBox::setInputMode(InputMode mode) {
    m_mode = mode;
    // Taken from the content size at this call: a box 200 wide wraps at 200 - 16 - 2 = 182. Both
    // blocks get the same width so that the measured text breaks its lines where the shown text
    // does.
    const float width = mode == InputMode::MultiLine ? getContentSize().width - 2 * kPadding - kCaretWidth : 0;
    m_shown.setWrapWidth(width);
    m_beforeCaret.setWrapWidth(width);
}

void EditBox::setPassword(bool hidden) {
    m_password = hidden;
    refresh();
}

EditBox* EditBox::editing() {
    // A box that is hidden keeps its claim on the keyboard but is not reported as editing until it
    // is shown again.
    return hasKeyboard && tappedBox->isShown() ? tappedBox : nullptr;
}

EditBox* EditBox::lastTapped() {
    return tappedBox;
}

void EditBox::beginEditing() {
    // Another box's ended handler therefore runs before this one's began handler. A second tap on
    // the same box does not end its editing.
    if (tappedBox != this)
        endEditing();
    tappedBox = this;
    hasKeyboard = true;
    press(EditKey::End);
    director().getView()->startTextInput(toWorld().bounds(localBox()));
    if (m_onEditingBegan)
        m_onEditingBegan();
}

void EditBox::endEditing() {
    // The flag is cleared before the handler runs, so a handler that calls endEditing again
    // returns here at once.
    if (!std::exchange(hasKeyboard, false))
        return;
    director().getView()->stopTextInput();
    // Unfinished input is discarded, not added to the text.
    tappedBox->setComposition({});
    if (tappedBox->m_onEditingEnded)
        tappedBox->m_onEditingEnded();
}

bool EditBox::accepts(char32_t character) const {
    // Control characters are refused in every mode, so line breaks in a paste are dropped even in
    // a multi-line box.
    if (m_characters.size() >= m_maxLength || character < U' ' || character == 0x7F)
        return false;
    if (m_mode == InputMode::PhoneNumber)
        return std::u32string_view(U"0123456789+-*# ").find(character) != std::u32string_view::npos;
    if (m_mode != InputMode::Numeric)
        return true;
    // Nothing may go in front of a minus sign: with "-5" and the caret at 0, typing 3 is refused.
    if (m_caret == 0 && m_characters.starts_with(U'-'))
        return false;
    return (character >= U'0' && character <= U'9') || (character == U'-' && m_caret == 0);
}

void EditBox::insert(std::string_view text) {
    m_composition.clear();
    const std::size_t length = m_characters.size();
    // Each character is judged after the earlier ones are in. With a limit of 5 and "abc" present,
    // pasting "defg" at the end gives "abcde"; pasting "1-2" into an empty numeric box gives "12",
    // as the minus no longer stands first.
    for (const char32_t character : base::decodeUtf8(text))
        if (accepts(character))
            m_characters.insert(m_caret++, 1, character);
    if (m_characters.size() != length)
        edited();
    else
        refresh();
}

void EditBox::setComposition(std::string_view text) {
    m_composition = base::decodeUtf8(text);
    refresh();
}

void EditBox::press(EditKey key) {
    if (!m_composition.empty())
        return; // the input method is using the keys
    const std::size_t length = m_characters.size();
    switch (key) {
    case EditKey::Left:
        // The comparison counts as 1 or 0, so the caret stops at the start; Right stops at the end
        // in the same way.
        m_caret -= m_caret > 0;
        break;
    case EditKey::Right:
        m_caret += m_caret < length;
        break;
    case EditKey::Home:
        m_caret = 0;
        break;
    case EditKey::End:
        m_caret = length;
        break;
    case EditKey::Backspace:
        if (m_caret > 0)
            m_characters.erase(--m_caret, 1);
        break;
    case EditKey::Delete:
        // With the caret at the end this erases nothing, and the unchanged length below keeps
        // onEdited silent.
        m_characters.erase(m_caret, 1);
        break;
    }
    if (m_characters.size() != length)
        edited();
    else
        refresh();
}

void EditBox::edited() {
    refresh();
    if (m_onEdited)
        m_onEdited();
}

void EditBox::refresh() {
    // The composition goes into this copy only, never into the stored text. With "ab", the caret
    // at 1 and the composition "xy", the box shows "axyb" and the part measured for the caret is
    // "axy".
    std::u32string shown = m_characters;
    shown.insert(m_caret, m_composition);
    // Masking comes after the insertion, so that the composition is hidden too, with one star for
    // each character.
    if (m_password)
        std::ranges::fill(shown, U'*');
    m_shown.setText(base::encodeUtf8(shown));
    m_beforeCaret.setText(base::encodeUtf8(shown.substr(0, m_caret + m_composition.size())));
}

NodeDescription EditBox::describe() const {
    // Gives the text as shown, so a password is described by its stars and a composition is
    // included.
    return {"edit", getPicture(), m_shown.text(), isEnabled()};
}

void EditBox::onExit() {
    Sprite::onExit();
    if (tappedBox == this)
        endEditing();
}

void EditBox::touched(TouchEvent event) {
    if (event == TouchEvent::Ended)
        beginEditing();
}

void EditBox::draw(Renderer& renderer, const Placement& placement) {
    Sprite::draw(renderer, placement);
    const bool isEditing = editing() == this;
    Rect field{{kPadding, 0}, {getContentSize().width - 2 * kPadding, getContentSize().height}};
    renderer.pushClip(placement.transform.bounds(field));

    // A long text slides left, or a wrapped one up, to keep the caret in the field.
    const bool wraps = m_mode == InputMode::MultiLine;
    const Vec2 caretPlace = m_beforeCaret.end();
    // Only the overflow moves the text: in a field 184 wide, a caret at 200 shifts it left by 200
    // + 2 - 184 = 18.
    if (isEditing)
        field.origin.x -= std::max(0.f, caretPlace.x + kCaretWidth - field.size.width);
    // Subtracting half the padding lowers the text by 4, as y points up; while editing, the
    // overflow down to the caret's line raises it.
    if (wraps)
        field.origin.y +=
            (isEditing ? std::max(0.f, m_beforeCaret.size().height + kPadding - field.size.height) : 0) - kPadding / 2;
    m_shown.draw(renderer, placement, field, m_textColor, HAlign::Left, wraps ? VAlign::Top : VAlign::Centre);
    if (m_shown.text().empty() && !isEditing)
        m_placeHolder.draw(renderer, placement, field, {m_textColor.r, m_textColor.g, m_textColor.b, kPlaceHolderAlpha},
                           HAlign::Left);
    // The caret shows for the first 500 ms of each second of the clock and is hidden for the rest.
    if (isEditing && base::clock::milliseconds() / kCaretBlinkMs % 2 == 0) {
        const Size caret{kCaretWidth, m_shown.fontSize()};
        const float middle = wraps ? field.top() + caretPlace.y : field.centre().y;
        renderer.fill({{field.origin.x + caretPlace.x, middle - caret.height / 2}, caret}, placement, m_textColor);
    }
    renderer.popClip();
}

} // namespace engine
