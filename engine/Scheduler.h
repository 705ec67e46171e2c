// Everything that is called once per frame: the nodes' timers and actions, polls that belong to no node, and
// functions that other threads hand to the main thread. The director owns it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Node;

/// The queue of functions that other threads hand to the main thread. A thread that may outlive the scheduler holds
/// it: once the scheduler has gone, what is handed in is dropped, on the thread that hands it in.
class MainThreadQueue {
public:
    void runOnMainThread(std::function<void()> function);

private:
    friend class Scheduler;

    std::vector<std::function<void()>> take();
    void close();

    std::mutex m_mutex;
    std::vector<std::function<void()>> m_functions;
    bool m_closed = false;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Calls `poll` every frame, whatever scene runs, until `owner` removes it.
    void addPoll(const void* owner, std::function<void(float)> poll);
    void removePoll(const void* owner);

    /// Runs `function` in the next frame. The only member that other threads may call.
    void runOnMainThread(std::function<void()> function) { m_queue->runOnMainThread(std::move(function)); }
    /// For a thread that may still be at work when the scheduler goes.
    std::shared_ptr<MainThreadQueue> mainThreadQueue() const { return m_queue; }

    void runQueuedFunctions();
    void dropQueuedFunctions() { m_queue->take(); }
    /// Timers, then polls, then actions.
    void advance(double seconds);

private:
    friend class Node;

    struct Poll {
        const void* owner; ///< null once removed
        std::function<void(float)> function;
    };

    void watch(Node* node);
    void forget(Node* node);
    void advanceNodes(void (Node::*advanceNode)(double), double seconds);
    void runPolls(double seconds);

    unsigned m_frame = 0;       ///< counts the calls of `advance`
    std::vector<Node*> m_nodes; ///< those with timers or actions; null for one that has died
    std::vector<std::unique_ptr<Poll>> m_polls;
    std::shared_ptr<MainThreadQueue> m_queue = std::make_shared<MainThreadQueue>();
};

Scheduler& scheduler();

} // namespace engine
