// The driver's sound output, view and Java side, which write down what the application asks of them.
#pragma once

#include "Core/JavaBridge.h"
#include "driver/Driver.h"
#include "engine/Audio.h"
#include "engine/View.h"

#include <mutex>

/// Any thread may add to it.
class EventLog {
public:
    void add(std::string what, std::vector<DriverEvent::Argument> args = {});
    std::vector<DriverEvent> take();

private:
    std::mutex m_mutex;
    std::vector<DriverEvent> m_events;
};

std::unique_ptr<engine::AudioOutput> recordSounds(std::shared_ptr<EventLog> log);
std::unique_ptr<engine::View> recordAlerts(std::shared_ptr<EventLog> log, engine::Size size);
/// Answers as the desktop's stand-in does.
std::unique_ptr<JavaBridge> recordJavaCalls(std::shared_ptr<EventLog> log, const std::string& dataFolder);
