// The engine and the application, put together for `gamehall`, `hall-driver` and libgamehall.so.
#pragma once

#include "Classes/AppShell.h"
#include "Core/JavaBridge.h"
#include "desktop/Options.h"
#include "engine/Director.h"

class Host {
public:
    Host(engine::Director::Folders folders, std::unique_ptr<engine::AudioOutput> audio,
         std::unique_ptr<JavaBridge> java);
    Host(const Options& options, std::unique_ptr<engine::AudioOutput> audio, std::unique_ptr<JavaBridge> java);

    /// Why the application cannot be launched, or nothing.
    std::optional<std::string> findProblem() const;
    AppShell& application() { return m_application; }

private:
    void openGameWhenLobbyShows(std::uint16_t kind);

    engine::Director m_director;
    AppShell m_application;
};
