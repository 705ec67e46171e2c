// Symbols, money and chips.
#pragma once

#include "kit/Canvas.h"

namespace art {
enum class Icon {
    Back,
    Forward,
    Up,
    Down,
    Close,
    Check,
    Plus,
    Minus,
    Gear,
    Speaker,
    Mute,
    Music,
    Chat,
    Crown,
    Clock,
    Lock,
    Person,
    Bank,
    Coin,
    Ingot,
    Gem,
    Star,
    Trophy,
    Gift,
    Cart,
    Home,
    Exit,
    Refresh,
    Menu,
    Help,
    Robot,
    Phone,
    Mail,
    Chart,
    Count
};

// A one-colour symbol that nearly fills a square.
Canvas icon(Icon which, double size, const Paint& paint = gilt());

// These are in full colour, in a square.
Canvas coin(double size);
Canvas ingot(double size);
Canvas gem(double size, Color color = kSky);
Canvas chip(const std::string& value, double size, Color color);
// Shows 500, 1千, 50万 and so on. Each of the values 1, 5, 10, 50 ... has its colour; they repeat after twelve.
Canvas chip(long long value, double size);
} // namespace art
