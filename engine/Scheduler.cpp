/*
 * Gives nodes, polls and queued functions their turn while those callbacks add and remove entries.
 * Removal just nulls an entry, and erasing waits until the pass is over, so indices stay valid.
 * Queued functions are swapped out under the lock and run without it, so one can queue another.
 */
#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::addPoll(const void* owner, std::function<void(float)> poll) {
    // Each poll has its own allocation, so one that adds another while running stays in place when
    // the vector grows.
    m_polls.push_back(std::make_unique<Poll>(Poll{owner, std::move(poll)}));
}

void Scheduler::removePoll(const void* owner) {
    for (const auto& poll : m_polls)
        if (poll->owner == owner)
            poll->owner = nullptr;
}

void MainThreadQueue::runOnMainThread(std::function<void()> function) {
    const std::lock_guard lock(m_mutex);
    if (!m_closed)
        m_functions.push_back(std::move(function));
}

std::vector<std::function<void()>> MainThreadQueue::take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_functions, {});
}

void MainThreadQueue::close() {
    // Declared before the lock, so the dropped functions are destroyed after its release; a
    // destructor that queued something would otherwise lock the mutex twice.
    std::vector<std::function<void()>> dropped;
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    dropped.swap(m_functions);
}

Scheduler::~Scheduler() {
    m_queue->close();
}

void Scheduler::runQueuedFunctions() {
    for (const auto& function : m_queue->take())
        function();
}

void Scheduler::advance(double seconds) {
    ++m_frame;
    advanceNodes(&Node::advanceTimers, seconds);
    runPolls(seconds);
    advanceNodes(&Node::advanceActions, seconds);

    for (Node* node : m_nodes)
        if (node)
            node->m_knownToScheduler = node->hasWork();
    std::erase_if(m_nodes, [](const Node* node) { return !node || !node->m_knownToScheduler; });
}

void Scheduler::watch(Node* node) {
    // The flag keeps a node from being listed twice; advance clears it when the node has no work
    // left.
    if (!std::exchange(node->m_knownToScheduler, true))
        m_nodes.push_back(node);
}

void Scheduler::forget(Node* node) {
    *std::ranges::find(m_nodes, node) = nullptr;
}

// Callbacks append to the lists; what they add gets its first turn in the next pass.
void Scheduler::advanceNodes(void (Node::*advanceNode)(double), double seconds) {
    // The RefPtr keeps a node alive through its own callback.
    for (std::size_t index = 0, count = m_nodes.size(); index < count; ++index)
        if (const RefPtr<Node> node = m_nodes[index])
            (node.get()->*advanceNode)(seconds);
}

void Scheduler::runPolls(double seconds) {
    for (std::size_t index = 0, count = m_polls.size(); index < count; ++index)
        if (m_polls[index]->owner)
            m_polls[index]->function(static_cast<float>(seconds));
    std::erase_if(m_polls, [](const auto& poll) { return !poll->owner; });
}

} // namespace engine
