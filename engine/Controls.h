// The widgets that the player presses and drags.
#pragma once

#include "engine/Sprite.h"
#include "engine/TextBlock.h"

namespace engine {

/// A picture for each state and an optional title. A state without a picture of its own shows the normal one,
/// darkened. A menu is a node with buttons as its children.
class Button : public Sprite {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});
    static Button* create(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {}) {
        return make<Button>(normal, pressed, disabled);
    }

    void setTitleText(std::string_view text) { m_title.setText(text); }
    const std::string& getTitleText() const { return m_title.text(); }
    void setTitleFontSize(int size) { m_title.setFontSize(size); }
    void setTitleColor(Color color) { m_titleColor = color; }

    NodeDescription describe() const override { return {"button", getPicture(), getTitleText(), isEnabled()}; }

private:
    void draw(Renderer& renderer, const Placement& placement) override;

    const SpriteFrame& m_pressedFrame;
    const SpriteFrame& m_disabledFrame;
    TextBlock m_title;
    Color m_titleColor;
};

/// A background with a mark over it while it is selected. While disabled it shows `disabled` in place of both,
/// when it has that picture.
class CheckBox : public Sprite {
public:
    CheckBox(std::string_view background, std::string_view mark, std::string_view disabled);
    static CheckBox* create(std::string_view background, std::string_view mark, std::string_view disabled = {}) {
        return make<CheckBox>(background, mark, disabled);
    }

    /// Does not call the handler, which hears only what the player does.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void onToggle(std::function<void(bool selected)> handler) { m_onToggle = std::move(handler); }

    NodeDescription describe() const override { return {"check", getPicture(), {}, isEnabled()}; }

private:
    void touched(TouchEvent event) override;
    void stateChanged() override;

    std::string m_background;
    std::string m_disabled;
    Sprite* m_mark;
    std::function<void(bool)> m_onToggle;
    bool m_selected = false;
};

/// A thumb on a horizontal track, for a value from 0 to 1.
class Slider : public Sprite {
public:
    explicit Slider(std::string_view track = {}, std::string_view fill = {}, std::string_view thumb = {});
    static Slider* create(std::string_view track, std::string_view fill, std::string_view thumb) {
        return make<Slider>(track, fill, thumb);
    }

    /// These do not call the handler, which hears only what the player does.
    void setValue(float value);
    void setPercent(int percent) { setValue(static_cast<float>(percent) / 100); }
    float getValue() const { return m_fill->getPercent() / 100; }
    int getPercent() const { return static_cast<int>(std::lround(m_fill->getPercent())); }
    void onChange(std::function<void()> handler) { m_onChange = std::move(handler); }

    void setContentSize(Size size) override;
    NodeDescription describe() const override;

private:
    bool hitTest(Vec2 world) const override;
    void touched(TouchEvent event) override;

    ProgressBar* m_fill;
    Sprite* m_thumb;
    std::function<void()> m_onChange;
};

} // namespace engine
