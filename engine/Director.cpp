/*
 * Keeps a stack of wanted scenes apart from the one on stage: pushing, replacing and popping edit
 * only the stack, and changeScene later brings the stage into line with its top. The services sit
 * in one struct, and the free functions at the end reach them through the current director. So a
 * director must exist before those functions are called, and setView must come before a frame is
 * run or a picture is used. Screen captures wait in a list until a frame is drawn.
 */
#include "engine/Director.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Fonts.h"
#include "engine/Http.h"
#include "engine/Input.h"
#include "engine/Pictures.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/View.h"

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr float kDimmestAlpha = 190;

Director* current = nullptr;

} // namespace

// Each is destroyed before those above it, which it may use.
struct Director::Services {
    Services(Folders folders, std::unique_ptr<AudioOutput> audioOutput)
        : files(std::move(folders.resources)), settings(folders.data + "/settings.json"),
          audio(std::move(audioOutput)) {}

    Files files;
    Settings settings;
    Audio audio;
    Fonts fonts;
    std::unique_ptr<View> view;
    std::optional<Pictures> pictures;
    Scheduler scheduler;
    // Needs the scheduler, so it must be declared after it. It is optional so that the destructor
    // can end it ahead of the other services.
    std::optional<HttpClient> http{scheduler};
    Input input;
};

Director::Director(Folders folders, std::unique_ptr<AudioOutput> audioOutput)
    : m_services(std::make_unique<Services>(folders, std::move(audioOutput))),
      m_externalStorage(folders.externalStorage) {
    current = this;
}

Director::~Director() {
    // This must come while `current` is still set, because scenes that leave may reach the
    // services through director().
    closeScenes();
    // The completions of unfinished work may hold nodes, which need the services as they go.
    m_services->http.reset();
    m_services->scheduler.dropQueuedFunctions();
    m_services->pictures.reset();
    Ref::releaseFrameObjects();
    current = nullptr;
}

void Director::setView(std::unique_ptr<View> view) {
    m_services->view = std::move(view);
    m_services->pictures.emplace(m_services->view->renderer());
}

View* Director::getView() const {
    return m_services->view.get();
}

void Director::setBrightness(float brightness) {
    m_brightness = std::clamp(brightness, 0.f, 1.f);
}

void Director::pushScene(Scene* scene) {
    m_stack.emplace_back(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!m_stack.empty())
        m_stack.pop_back();
    pushScene(scene);
}

void Director::popScene() {
    // The top also differs from the running scene while a pushed or replacing scene waits to
    // enter, so a pop is ignored then too.
    if (m_stack.empty() || m_stack.back() != m_running)
        return;
    m_stack.pop_back();
    if (m_stack.empty())
        end();
}

void Director::closeScenes() {
    m_captures.clear();
    m_stack.clear();
    changeScene();
    Ref::releaseFrameObjects();
}

void Director::changeScene() {
    // The local reference keeps the next scene alive even if the old one's onExit alters the
    // stack. Such an alteration takes effect at the next call.
    const RefPtr<Scene> next = m_stack.empty() ? nullptr : m_stack.back().get();
    if (next == m_running)
        return;
    input().cancelTouch();
    if (m_running) {
        m_running->keepForFrame();
        if (m_running->isRunning())
            m_running->onExit();
    }
    m_running = next;
    if (next)
        next->onEnter();
}

void Director::runFrame(double seconds, Drawing drawing) {
    // Queued functions, timers, captures and the release of frame objects all wait until the
    // animation starts again.
    if (!m_animating)
        return;
    scheduler().runQueuedFunctions();
    pictures().finishLoads();
    scheduler().advance(seconds);
    changeScene();
    // A waiting capture forces drawing even when the caller asked to skip it. The capture is taken
    // between drawing and presenting.
    if (drawing == Drawing::Draw || !m_captures.empty()) {
        drawScene();
        takeCaptures();
        getView()->renderer().present();
    }
    Ref::releaseFrameObjects();
}

void Director::drawScene() {
    Renderer& renderer = getView()->renderer();
    renderer.beginFrame(m_designSize);
    if (m_running)
        m_running->render(renderer, {});
    // A black cover does the dimming: brightness 0.5 gives it alpha 95, and brightness 0 gives 190
    // of 255, which lets about a quarter of the light through.
    if (m_brightness < 1)
        renderer.fill({{}, m_designSize}, {}, {0, 0, 0, static_cast<std::uint8_t>((1 - m_brightness) * kDimmestAlpha)});
}

void Director::captureScreen(std::string path, std::function<void(bool, const std::string&)> done) {
    m_captures.push_back({std::move(path), std::move(done)});
}

void Director::takeCaptures() {
    // The list is emptied before the loop, so a `done` that asks for another capture adds it for a
    // later frame instead of changing the list being walked.
    for (const Capture& capture : std::exchange(m_captures, {})) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(capture.path).parent_path(), ignored);
        capture.done(getView()->renderer().saveFrame(capture.path), capture.path);
    }
}

void Director::showAlert(const std::string& text, const std::string& title) {
    getView()->showAlert(text, title);
}

Director& director() {
    return *current;
}

Size visibleSize() {
    return director().getVisibleSize();
}

Files& files() {
    return director().services().files;
}

Settings& settings() {
    return director().services().settings;
}

Audio& audio() {
    return director().services().audio;
}

Fonts& fonts() {
    return director().services().fonts;
}

Pictures& pictures() {
    return *director().services().pictures;
}

Scheduler& scheduler() {
    return director().services().scheduler;
}

HttpClient& http() {
    return *director().services().http;
}

Input& input() {
    return director().services().input;
}

} // namespace engine
