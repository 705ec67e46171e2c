// Ready-made effects, and speech.
#pragma once

#include "kit/People.h"
#include "kit/Sound.h"

namespace art {
// Mandarin, from Chinese characters, with the silence at both ends cut off.
Sound voice(const std::string& words, Sex sex);

namespace sfx {
Sound click();
Sound tick();
Sound warning();
Sound notice();
Sound chip();
Sound chips(int count = 6);
Sound coins(int count = 6);
Sound card();
Sound shuffle();
Sound start();
Sound win();
Sound lose();
Sound whoosh(double seconds = 0.4);
Sound shot();
Sound explosion();
Sound splash();
} // namespace sfx
} // namespace art
