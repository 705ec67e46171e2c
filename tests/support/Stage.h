// A director of the test's own with one empty scene on an offscreen view, for what needs the engine but not the
// application. Its own folder is searched ahead of the built resources.
#pragma once

#include "engine/Director.h"
#include "engine/View.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

class Stage : public testing::Test {
protected:
    static constexpr engine::Size kScreen{800, 480};

    Stage();

    /// Frames of 1/60 s, not drawn.
    void frames(int count = 1);
    /// Runs frames until sockets or threads have done their part. False after a generous time.
    bool runUntil(const std::function<bool()>& done);

    // Each of these is followed by one frame.
    void tap(engine::Vec2 point);
    /// The finger rests before it lifts, so nothing glides.
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// A picture of upright stripes of equal width.
    void paint(std::string_view name, engine::Size size, const std::vector<engine::Color>& stripes);
    /// Draws the scene and answers its colour at a design point.
    engine::Color colorAt(engine::Vec2 point);
    /// The texts of the visible nodes in drawing order.
    std::vector<std::string> texts() const;

    LogWatch log;
    TempFolder folder;
    std::optional<engine::Director> director;
    engine::Scene* scene;
};

/// Repeats `attempt` until it succeeds, with a short rest in between. False after a generous time.
bool eventually(const std::function<bool()>& attempt);

namespace engine {
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Color color, std::ostream* out);
} // namespace engine
