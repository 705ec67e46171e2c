#include "engine/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<RefPtr<Ref>> frameObjects;

} // namespace

void Ref::release() {
    if (--m_references == 0)
        delete this;
}

void Ref::keepForFrame() {
    frameObjects.emplace_back(this);
}

void Ref::releaseFrameObjects() {
    // A destructor may hand further objects to the frame.
    while (!frameObjects.empty())
        std::exchange(frameObjects, {}).clear();
}

} // namespace engine
