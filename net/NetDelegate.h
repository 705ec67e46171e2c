// One connection to a server, owned by the screen that listens to it. While it is connecting or connected it polls
// its socket once per frame, and the listener is called from there. Only `disconnect()` and a connect that cannot
// even start call back at once. A listener may do anything to the connection from inside a callback.
#pragma once

#include "engine/Ref.h"
#include "net/FrameCodec.h"
#include "net/NetSocket.h"

#include <deque>

class NetListener {
public:
    virtual ~NetListener() = default;

    virtual void onMessageRead(TCP_Command command, wire::Payload payload) = 0;
    virtual void onConnected() {}
    virtual void onConnectTimeout() {}
    virtual void onDisconnected(SocketStatus) {}
    virtual void onExceptionCaught(SocketStatus) {}
};

class NetDelegate : public engine::Ref {
public:
    NetDelegate(const CodingTables& tables, NetListener& listener);
    /// Closes the socket without a word to the listener.
    ~NetDelegate() override;

    void SetNetListener(NetListener& listener) { m_pNetListener = &listener; }
    void setInetAddress(const InetAddress& address) { m_InetAddress = address; }
    const InetAddress& getInetAddress() const { return m_InetAddress; }
    /// How long a connect may take.
    void setSoTimeout(float seconds) { m_fSoTimeout = seconds; }
    float getSoTimeout() const { return m_fSoTimeout; }

    /// False when no new attempt has started. Nothing of an earlier connection reaches the new one.
    bool connect();
    /// Reports `eSocketDisconnected` in every state. Frames of the present read are still delivered.
    void disconnect();
    bool isConnected() const { return m_eStatus == eSocketConnected; }

    /// Queues a message for the next poll. False when not connected, or when the payload is too large.
    bool sendData(std::uint16_t main, std::uint16_t sub, wire::Bytes payload = {});
    template <wire::IsRecord Record>
    bool sendData(std::uint16_t main, std::uint16_t sub, const Record& record) {
        return sendData(main, sub, wire::bytesOf(record));
    }
    /// Whether any byte that was queued on this connection has gone to the system.
    bool hasWritten() const { return m_hasWritten; }

private:
    struct SendBlock {
        std::vector<std::uint8_t> pBuffer;
        std::size_t nOffset = 0;
    };

    void runSchedule(float seconds);
    void runConnect(float seconds);
    /// These answer whether another round is worth trying.
    bool runRead();
    bool runWrite();
    void dispatch(const FrameDecoder::Message& message);
    void close(SocketStatus status);
    void lose(SocketStatus status);
    void registerScheduler();
    void unregisterScheduler();

    CodingTables m_tables;
    NetListener* m_pNetListener;
    InetAddress m_InetAddress;
    NetSocket m_Socket;
    SocketStatus m_eStatus = eSocketClosed;
    bool m_bScheduled = false;
    bool m_hasWritten = false;
    float m_fConnectElapsed = 0;
    float m_fSoTimeout = 5;
    std::deque<SendBlock> m_SendQueue;
    FrameDecoder m_decoder;
    std::array<std::uint8_t, 16384> m_szReadChunk{};
};
