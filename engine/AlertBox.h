// The window's alert box. SDL's own would stop the frame loop and, on X11, show no Chinese, so this one is drawn
// over the running scene and needs no pictures.
#pragma once

#include <string>

namespace engine::AlertBox {

/// Replaces the box that is shown, if there is one.
void show(const std::string& text, const std::string& title);
/// Closes the box; false when none was shown.
bool dismiss();

} // namespace engine::AlertBox
