/*
 * Runs a connection from the scheduler: `connect` starts the attempt and registers a poll,
 * `runConnect` waits for the outcome, and later polls read, decode and dispatch before they write
 * the queue. Endings go through `close`, which stops the poll and sets the status before the
 * listener hears of it. A listener can therefore call `connect` again from inside the callback.
 */
#include "net/NetDelegate.h"

#include "engine/Scheduler.h"

namespace {

// Far more than a socket holds, but a peer that never stops sending cannot hold the frame up.
constexpr int kMostReadsPerPoll = 512;

} // namespace

NetDelegate::NetDelegate(const CodingTables& tables, NetListener& listener)
    : m_tables(tables), m_pNetListener(&listener), m_decoder(tables) {}

NetDelegate::~NetDelegate() {
    // The poll holds `this`, so it must not outlive the object.
    unregisterScheduler();
}

bool NetDelegate::connect() {
    if (m_eStatus == eSocketConnected || m_eStatus == eSocketConnecting)
        return false;
    // A half-sent frame or half-received bytes from the last connection would corrupt the new
    // stream.
    m_SendQueue.clear();
    m_decoder.reset();
    m_hasWritten = false;
    m_fConnectElapsed = 0;
    m_Socket.setInetAddress(m_InetAddress);
    base::log("conn:{}:{}", m_InetAddress.getIp(), m_InetAddress.getPort());
    if (!m_Socket.ccConnect()) {
        close(eSocketConnectFailed);
        m_pNetListener->onExceptionCaught(eSocketConnectFailed);
        return false;
    }
    registerScheduler();
    m_eStatus = eSocketConnecting;
    return true;
}

void NetDelegate::disconnect() {
    lose(eSocketDisconnected);
}

bool NetDelegate::sendData(std::uint16_t main, std::uint16_t sub, wire::Bytes payload) {
    // The frame is encoded at once, so the payload need not outlive the call.
    auto frame = isConnected() ? encodeFrame(m_tables, {main, sub}, payload) : std::nullopt;
    if (!frame)
        return false;
    m_SendQueue.push_back({std::move(*frame)});
    return true;
}

void NetDelegate::runSchedule(float seconds) {
    // Comes first, because a callback may give up the connection while the loops below still use
    // its members.
    keepForFrame();
    if (m_eStatus == eSocketConnecting)
        return runConnect(seconds);
    // The state is tested anew each round, since a callback may have disconnected or begun another
    // connect. With chunks of 16384 bytes, one poll reads at most 8 MiB.
    for (int reads = 0; reads < kMostReadsPerPoll && isConnected() && m_Socket.ccIsReadable() && runRead();)
        ++reads;
    // Runs after the reads, so answers queued by the listener can leave in the same poll.
    while (isConnected() && !m_SendQueue.empty() && m_Socket.ccIsWritable() && runWrite()) {
    }
}

void NetDelegate::runConnect(float seconds) {
    // The socket is asked before the clock, so a connect that has succeeded counts even when the
    // time is up.
    const SocketStatus status = m_Socket.ccIsConnected();
    if (status == eSocketConnected) {
        m_eStatus = status;
        m_pNetListener->onConnected();
    } else if (status == eSocketConnectFailed) {
        close(status);
        m_pNetListener->onExceptionCaught(status);
    } else if (m_fConnectElapsed > m_fSoTimeout) {
        close(eSocketDisconnected);
        m_pNetListener->onConnectTimeout();
    } else {
        m_fConnectElapsed += seconds;
    }
}

bool NetDelegate::runRead() {
    const long count = m_Socket.ccRead(m_szReadChunk);
    if (count <= 0) {
        // Zero means that the peer has closed; `kTryLater` leaves the connection as it is.
        if (count != NetSocket::kTryLater)
            lose(count == 0 ? eSocketClosed : eSocketIoError);
        return false;
    }
    m_decoder.feed(std::span(m_szReadChunk).first(count));
    // If the listener reconnects here, `connect` resets the decoder and this loop runs dry.
    while (const auto message = m_decoder.next())
        dispatch(*message);
    // Without the second test, a listener that has already disconnected would be told twice.
    if (m_decoder.isBroken() && isConnected())
        lose(eSocketIoError);
    return true;
}

void NetDelegate::dispatch(const FrameDecoder::Message& message) {
    // Kernel messages stay here: a heartbeat is echoed with its payload, others are dropped.
    if (message.command.wMainCmdID != MAIN_KERNEL) {
        m_pNetListener->onMessageRead(message.command, message.payload);
    } else if (message.command.wSubCmdID == SUB_KERNEL_HEARTBEAT) {
        base::log("Detect Socket");
        sendData(MAIN_KERNEL, SUB_KERNEL_HEARTBEAT, message.payload.bytes());
    }
}

bool NetDelegate::runWrite() {
    SendBlock& block = m_SendQueue.front();
    const long count = m_Socket.ccWrite(std::span(block.pBuffer).subspan(block.nOffset));
    if (count < 0) {
        if (count != NetSocket::kTryLater)
            lose(eSocketClosed);
        return false;
    }
    m_hasWritten = true;
    // After 600 bytes of a 1000-byte frame have gone, the next write starts at offset 600.
    block.nOffset += count;
    if (block.nOffset == block.pBuffer.size())
        m_SendQueue.pop_front();
    return true;
}

void NetDelegate::close(SocketStatus status) {
    unregisterScheduler();
    m_Socket.ccClose();
    m_eStatus = status;
}

void NetDelegate::lose(SocketStatus status) {
    close(status);
    m_pNetListener->onDisconnected(status);
}

void NetDelegate::registerScheduler() {
    // The flag keeps repeated calls from adding a second poll.
    if (!std::exchange(m_bScheduled, true))
        engine::scheduler().addPoll(this, [this](float seconds) { runSchedule(seconds); });
}

void NetDelegate::unregisterScheduler() {
    if (std::exchange(m_bScheduled, false))
        engine::scheduler().removePoll(this);
}
