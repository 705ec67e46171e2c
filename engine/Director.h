// Runs the frames and the stack of scenes, and owns the engine's services, which the functions `files()`,
// `pictures()`, `audio()` and so on reach. The host makes one director before anything else of the engine.
#pragma once

#include "engine/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioOutput;
class View;

class Director {
public:
    struct Folders {
        std::vector<std::string> resources; ///< an earlier folder hides the files of a later one
        std::string data;                   ///< for the stored settings
        std::string externalStorage;        ///< for files that the player is meant to find
    };
    enum class Drawing { Draw, Skip };
    struct Services;

    Director(Folders folders, std::unique_ptr<AudioOutput> audioOutput);
    ~Director();

    /// Set once, before any picture is used.
    void setView(std::unique_ptr<View> view);
    View* getView() const;
    /// The design area is stretched over the view in both directions.
    void setDesignResolution(Size size) { m_designSize = size; }
    Size getVisibleSize() const { return m_designSize; }
    /// Pixels of the pictures per design unit.
    void setContentScaleFactor(float factor) { m_contentScale = factor; }
    float getContentScaleFactor() const { return m_contentScale; }
    void setAnimationInterval(double seconds) { m_frameInterval = seconds; }
    double getAnimationInterval() const { return m_frameInterval; }
    /// From 0 (dim, but still readable) to 1.
    void setBrightness(float brightness);
    float getBrightness() const { return m_brightness; }
    const std::string& getExternalStorage() const { return m_externalStorage; }

    // A scene change takes effect late in the frame, so no screen is destroyed inside its own callback.
    void pushScene(Scene* scene);
    void replaceScene(Scene* scene);
    /// Takes the running scene off the stack; a second call before it has gone does nothing. Popping the last
    /// scene ends the program.
    void popScene();
    Scene* getRunningScene() const { return m_running; }
    /// Takes all scenes off the stage and releases them.
    void closeScenes();

    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }
    /// While stopped, frames do nothing.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    /// The frame after its input: queued functions and finished loads; timers, polls and actions; the scene
    /// change; drawing; the release of unowned objects.
    void runFrame(double seconds, Drawing drawing = Drawing::Draw);
    /// Draws the running scene without showing it or moving time.
    void drawScene();

    /// Writes the next frame to a PNG file, making its folder, and then calls `done`.
    void captureScreen(std::string path, std::function<void(bool succeeded, const std::string& path)> done);
    void showAlert(const std::string& text, const std::string& title);

    Services& services() { return *m_services; }

private:
    struct Capture {
        std::string path;
        std::function<void(bool, const std::string&)> done;
    };

    void changeScene();
    void takeCaptures();

    std::unique_ptr<Services> m_services;
    std::string m_externalStorage;
    Size m_designSize;
    float m_contentScale = 1;
    double m_frameInterval = 1.0 / 60;
    float m_brightness = 1;
    bool m_animating = true;
    bool m_ended = false;
    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    std::vector<Capture> m_captures;
};

Director& director();

} // namespace engine
