// Things to press. A button's shadow lies inside the size asked for.
#pragma once

#include "kit/Icons.h"

namespace art {
// Gold is the main action, Teal a secondary one, Red a dangerous one.
enum class Tone { Gold, Teal, Red, Green, Blue };

// A control in its three states.
struct Button {
    // Any picture becomes a button: it sinks and darkens when pressed, and turns grey when disabled.
    explicit Button(const Canvas& picture);
    // Writes stem + "N.png" and stem + "S.png"; "NSD" adds the disabled picture.
    void save(const std::string& stem, std::string_view states = "NS") const;

    Canvas normal, pressed, disabled;
};

// An empty text gives the bare plate.
Button button(const std::string& text, double w = 120, double h = 48, Tone tone = Tone::Gold);
Button button(Icon symbol, const std::string& text, double w = 140, double h = 48, Tone tone = Tone::Gold);
Button roundButton(Icon symbol, double size = 48, Tone tone = Tone::Teal);
// A round button above its caption, for tool bars.
Button toolButton(Icon symbol, const std::string& caption, double w = 64, double h = 68, Tone tone = Tone::Teal);
Button closeButton(double size = 44);

// For these, `pressed` is the chosen state; a tab also looks chosen while it is disabled.
Button tab(const std::string& text, double w = 130, double h = 46);
Button checkBox(double size = 32);
Button radioButton(double size = 32);
Button toggle(double w = 80, double h = 36);
} // namespace art
