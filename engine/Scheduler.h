// Everything that is called once per frame: the nodes' timers and actions, polls that belong to no node, and
// functions that other threads hand to the main thread. The director owns it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    /// Calls `poll` every frame, whatever scene runs, until `owner` removes it.
    void addPoll(const void* owner, std::function<void(float)> poll);
    void removePoll(const void* owner);

    /// Runs `function` in the next frame. The only member that other threads may call.
    void runOnMainThread(std::function<void()> function);

    void runQueuedFunctions();
    void dropQueuedFunctions() { takeQueue(); }
    /// Timers, then polls, then actions.
    void advance(double seconds);

private:
    friend class Node;

    struct Poll {
        const void* owner; ///< null once removed
        std::function<void(float)> function;
    };

    std::vector<std::function<void()>> takeQueue();
    void watch(Node* node);
    void forget(Node* node);
    void advanceNodes(void (Node::*advanceNode)(double), double seconds);
    void runPolls(double seconds);

    unsigned m_frame = 0;       ///< counts the calls of `advance`
    std::vector<Node*> m_nodes; ///< those with timers or actions; null for one that has died
    std::vector<std::unique_ptr<Poll>> m_polls;
    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
};

Scheduler& scheduler();

} // namespace engine
