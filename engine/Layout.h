// Screens described in JSON files; docs/layouts.md has the format.
#pragma once

#include "engine/Node.h"

#include <stdexcept>

namespace engine {

/// A layout file, or one that it includes, that is missing or damaged. It has been reported by name.
class UnreadableLayout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The root of the layout's tree. A missing or damaged file is reported and throws `UnreadableLayout`: a screen
/// without its layout is no screen, and whoever opens it is to leave the player where they were.
Node* loadLayout(std::string_view file);

namespace detail {
Node* findDescendant(Node* parent, std::string_view path);
void adoptStandIn(Node* parent, std::string_view path, Node* standIn);
} // namespace detail

/// The node at `path` ("Panel/Button") below `parent`. Never null: when the layout has no such node of that type,
/// this is reported and a blank one stands in, so that a faulty layout costs pictures and not the program.
template <class T = Node>
T* findChild(Node* parent, std::string_view path) {
    T* found = dynamic_cast<T*>(detail::findDescendant(parent, path));
    if (!found)
        found = dynamic_cast<T*>(parent->getChildByName(path));
    if (!found)
        detail::adoptStandIn(parent, path, found = make<T>());
    return found;
}

} // namespace engine
