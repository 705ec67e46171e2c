// The base of the one application object, which the host makes after the director and destroys before it.
#pragma once

#include "engine/WindowView.h"

namespace engine {

class Application {
public:
    enum class WhileStopped { AwaitEvent, Return };

    Application();
    virtual ~Application();

    static Application& instance();

    /// The drawing surface that the application wants for its window.
    virtual SurfaceFormat requestSurfaceFormat() const { return {}; }
    /// Sets the director up and gives it the first scene. False when the application cannot run.
    virtual bool onLaunch() = 0;

    /// Launches, then runs frames at the director's pace until it ends. Answers the program's exit status.
    int run();
    /// One turn of `run`, for a host with a loop of its own: the input, then a frame `seconds` after the last.
    void runFrame(double seconds, WhileStopped whileStopped);
    /// Calls one of the two handlers below when the state changes.
    void setInBackground(bool inBackground);

protected:
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}

private:
    bool m_inBackground = false;
};

} // namespace engine
