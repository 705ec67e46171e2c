// One non-blocking TCP socket. No call waits.
#pragma once

#include "net/InetAddress.h"
#include "protocol/Wire.h"

enum SocketStatus {
    eSocketIoError = -1,
    eSocketClosed = 0,
    eSocketConnected = 1,
    eSocketConnecting = 2,
    eSocketDisconnected = 3,
    eSocketConnectFailed = 4,
};

class NetSocket {
public:
    static constexpr int INVALID_SOCKET = -1;
    /// What a read or a write answers in place of a number of bytes.
    static constexpr long kFailed = -1;
    static constexpr long kTryLater = -2;

    NetSocket() = default;
    /// Takes over a connected, non-blocking descriptor.
    explicit NetSocket(int descriptor) : m_uSocket(descriptor) {}
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;
    ~NetSocket() { ccClose(); }

    void setInetAddress(const InetAddress& address) { m_peer = address; }
    bool ccInit();
    /// True when the connect has started.
    bool ccConnect();
    /// Connecting, connected or failed.
    SocketStatus ccIsConnected() const;
    bool ccIsReadable() const;
    bool ccIsWritable() const;
    /// 0 when the peer has closed.
    long ccRead(std::span<std::uint8_t> buffer);
    long ccWrite(wire::Bytes data);
    void ccClose();
    void ccDisconnect() { ccClose(); }

private:
    bool isReady(short event) const;
    bool giveUp(std::string_view why);

    int m_uSocket = INVALID_SOCKET;
    InetAddress m_peer;
};
