// A text that the player types, on a nine-slice ground. A tap gives a box the keyboard; the return key,
// the back key or any other touch takes it away.
#pragma once

#include "engine/Sprite.h"
#include "engine/TextBlock.h"

namespace engine {

enum class EditKey { Left, Right, Home, End, Backspace, Delete };

class EditBox : public Sprite {
public:
    /// A multi-line box wraps its text; the return key still ends the editing.
    enum class InputMode { SingleLine, Numeric, MultiLine, PhoneNumber };

    /// What a box without a limit of its own takes, so that a paste cannot outgrow a texture.
    static constexpr std::size_t kLongestText = 256;

    EditBox(Size size, std::string_view background);
    ~EditBox() override;
    static EditBox* create(Size size, std::string_view background) { return make<EditBox>(size, background); }

    /// The program's own text is taken as it is: the limits hold for what the player types.
    void setText(std::string_view text);
    std::string getText() const;
    void setFontSize(int size);
    void setFontColor(Color color) { m_textColor = color; }
    void setPlaceHolder(std::string_view text) { m_placeHolder.setText(text); }
    /// In characters, not bytes.
    void setMaxLength(std::size_t characters) { m_maxLength = characters; }
    void setInputMode(InputMode mode);
    void setPassword(bool hidden);

    /// These hear only what the player does.
    void onEditingBegan(std::function<void()> handler) { m_onEditingBegan = std::move(handler); }
    /// Only when the text has changed: a key that the box refuses is no edit.
    void onEdited(std::function<void()> handler) { m_onEdited = std::move(handler); }
    void onEditingEnded(std::function<void()> handler) { m_onEditingEnded = std::move(handler); }

    // The keyboard's side.
    /// The box that has the keyboard, if any.
    static EditBox* editing();
    /// The box that had it last, as long as that lives.
    static EditBox* lastTapped();
    static void endEditing();
    void beginEditing();
    /// Puts typed or pasted text at the caret, as far as the mode and the length allow.
    void insert(std::string_view text);
    /// Shows the input method's unfinished text at the caret.
    void setComposition(std::string_view text);
    void press(EditKey key);

    NodeDescription describe() const override;
    void onExit() override;

private:
    void draw(Renderer& renderer, const Placement& placement) override;
    void touched(TouchEvent event) override;
    bool accepts(char32_t character) const;
    void edited();
    void refresh();

    std::u32string m_characters;
    std::u32string m_composition;
    std::size_t m_caret = 0;
    std::size_t m_maxLength = kLongestText;
    InputMode m_mode = InputMode::SingleLine;
    bool m_password = false;
    TextBlock m_shown;
    TextBlock m_beforeCaret; ///< only measured
    TextBlock m_placeHolder;
    Color m_textColor;
    std::function<void()> m_onEditingBegan;
    std::function<void()> m_onEdited;
    std::function<void()> m_onEditingEnded;
};

} // namespace engine
