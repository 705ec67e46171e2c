// A connection over real loopback sockets.
#include "net/NetDelegate.h"
#include "support/ScriptedPeer.h"
#include "support/Stage.h"

#include <poll.h>
#include <unistd.h>

using testing::ElementsAre;

namespace {

/// A port at which a connect hangs, because its queue of connections is full.
class BusyPort {
public:
    // Port 0 lets the system pick a free port, which is read back before anything connects to it.
    // With a backlog of 0, the filler alone is enough to fill the queue, because nobody accepts.
    BusyPort() {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        EXPECT_EQ(bind(m_listener, address.get(), address.getLength()), 0);
        listen(m_listener, 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &length);
        address.setPort(ntohs(bound.sin_port));
        m_filler.setInetAddress(address);
        m_filler.ccConnect();
        pollfd queue{.fd = m_listener, .events = POLLIN};
        // Returns once the filler's connection is in the queue; until then a later connect could
        // still take its place.
        poll(&queue, 1, -1);
    }
    ~BusyPort() { close(m_listener); }

    InetAddress address{"127.0.0.1", 0};

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    NetSocket m_filler;
};

// Writes down each callback as a short text, so that a test compares whole sequences and an extra
// or misplaced report fails it.
class Connection : public Stage, public NetListener {
protected:
    Connection() { connection->setInetAddress({"127.0.0.1", peer.port()}); }

    void onConnected() override { heard.push_back("connected"); }
    void onConnectTimeout() override { heard.push_back("time-out"); }
    void onDisconnected(SocketStatus status) override { heard.push_back(fmt::format("disconnected {}", +status)); }
    void onExceptionCaught(SocketStatus status) override { heard.push_back(fmt::format("exception {}", +status)); }
    void onMessageRead(TCP_Command command, wire::Payload payload) override {
        heard.push_back(fmt::format("{}/{}", command.wMainCmdID, command.wSubCmdID));
        lastPayload = RawRecord(payload.bytes());
        // The reaction is taken out before it runs, so it answers one message only. It runs inside
        // the callback, while later frames of the same read are still to be delivered.
        if (reaction)
            std::exchange(reaction, {})();
    }

    /// Everything that the listener hears up to the first poll that tells it anything.
    std::vector<std::string> hear() {
        runUntil([&] { return !heard.empty(); });
        return std::exchange(heard, {});
    }
    // The peer's count includes earlier connections, so only its growth tells that this one was
    // accepted. That can happen after our side already reports "connected".
    void open() {
        const int before = peer.connectionCount();
        ASSERT_TRUE(connection->connect());
        ASSERT_THAT(hear(), ElementsAre("connected"));
        ASSERT_TRUE(eventually([&] { return peer.poll(), peer.connectionCount() > before; }));
    }
    bool peerGets(std::size_t messages) {
        return runUntil([&] { return peer.poll(), peer.received().size() >= messages; });
    }

    /// The connection's own socket, for faults that no peer can cause on cue.
    int descriptor() const {
        // Looks for a socket whose far end has the peer's port; the sockets that the peer accepted
        // have it at their near end and do not match. Without an established connection the result
        // is -1.
        for (int candidate = 0; candidate < 1024; ++candidate) {
            sockaddr_in other{};
            socklen_t length = sizeof other;
            if (getpeername(candidate, reinterpret_cast<sockaddr*>(&other), &length) == 0 &&
                ntohs(other.sin_port) == peer.port())
                return candidate;
        }
        return -1;
    }
    // Waits without running frames, so the connection has not yet seen the event when this
    // returns.
    static void await(int socket, short event) {
        pollfd entry{.fd = socket, .events = event};
        ASSERT_EQ(poll(&entry, 1, 120'000), 1);
    }

    static RawRecord framesOf(std::initializer_list<TCP_Command> commands, wire::Bytes payload = {}) {
        RawRecord stream;
        for (const TCP_Command command : commands)
            stream.raw(stream.size(), encodeFrame(shippedTables(), command, payload).value());
        return stream;
    }
    // Marks every 61st byte with its position plus the seed, modulo 256. As 61 is odd, the marks
    // repeat only after 256 * 61 = 15616 bytes, so a lost or shifted stretch shows.
    static RawRecord pattern(std::size_t size, std::size_t seed = 0) {
        RawRecord record(size);
        for (std::size_t at = 0; at < size; at += 61)
            record.u8(at, static_cast<unsigned>(at + seed));
        return record;
    }

    ScriptedPeer peer;
    // Members are destroyed in reverse order: the connection goes before the peer but after the
    // list of reports, so its destructor must not call the listener.
    engine::RefPtr<NetDelegate> connection = engine::make<NetDelegate>(shippedTables(), *this);
    std::vector<std::string> heard;
    RawRecord lastPayload;
    std::function<void()> reaction;
};

TEST_F(Connection, ConnectsOnceAndSendsOnlyWhileConnected) {
    EXPECT_TRUE(connection->connect());
    EXPECT_FALSE(connection->connect());
    // No frame has run yet, so the connect is still pending: a second one and a send are refused,
    // and connect() itself reports nothing.
    EXPECT_FALSE(connection->sendData(1, 1));
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_THAT(hear(), ElementsAre("connected"));
    EXPECT_FALSE(connection->connect());
    EXPECT_TRUE(connection->sendData(1, 2));
    ASSERT_TRUE(peerGets(1));
    EXPECT_EQ(peer.received().front().sub, 2);
    EXPECT_EQ(peer.connectionCount(), 1);

    connection = nullptr;
    EXPECT_TRUE(runUntil([&] { return peer.poll(), !peer.isConnected(); }));
    EXPECT_THAT(heard, ElementsAre());
}

// Size 11 is less than the 12 bytes of head and command, and such a frame ends the connection with
// -1, as a reset does. The next row's open() shows that each ending leaves the object usable.
TEST_F(Connection, ReportsEachWayOfEndingOnceAndCanConnectAgain) {
    const std::pair<std::function<void()>, const char*> endings[] = {
        {[&] { peer.close(); }, "disconnected 0"},
        {[&] { peer.reset(); }, "disconnected -1"},
        {[&] { peer.sendRaw(RawRecord(12).u8(0, 3).u16(2, 11)); }, "disconnected -1"},
        {[&] { connection->disconnect(); }, "disconnected 3"},
        {[&] { // a write that fails, and would raise SIGPIPE
             shutdown(descriptor(), SHUT_WR);
             connection->sendData(1, 1);
         },
         "disconnected 0"},
    };
    for (const auto& [end, report] : endings) {
        open();
        end();
        EXPECT_THAT(hear(), ElementsAre(report));
        frames(3);
        EXPECT_THAT(heard, ElementsAre());
        EXPECT_FALSE(connection->isConnected());
    }
}

// No frame runs here, so both reports come from inside the calls. disconnect() reports 3 even with
// nothing connected, and the failed connect() both returns false and reports 4.
TEST_F(Connection, CallsBackAtOnceForADisconnectAndForAConnectThatCannotStart) {
    connection->disconnect();
    connection->setInetAddress({"", peer.port()});
    EXPECT_FALSE(connection->connect());
    EXPECT_THAT(heard, ElementsAre("disconnected 3", "exception 4"));
}

TEST_F(Connection, AnyPendingErrorIsAFailedConnect) {
    connection->connect();
    ASSERT_TRUE(eventually([&] { return peer.poll(), peer.isConnected(); }));
    // Found before the reset, because getpeername fails on a socket that has been reset.
    const int socket = descriptor();
    peer.reset(); // neither a refusal nor a time-out
    // The connection has not been polled since connect(), so it meets the reset while still
    // connecting and reports 4 instead of the -1 of an open connection.
    await(socket, POLLERR);
    EXPECT_THAT(hear(), ElementsAre("exception 4"));

    peer.stopListening();
    connection->connect();
    EXPECT_THAT(hear(), ElementsAre("exception 4"));
}

TEST_F(Connection, EveryHangingConnectGetsTheFullTimeOut) {
    const BusyPort busy;
    connection->setInetAddress(busy.address);
    connection->setSoTimeout(1);
    connection->connect();
    // A time-out of 1 lasts 60 frames. If these 40 counted towards the next attempt, that one
    // would end after 20.
    frames(40);
    connection->disconnect();
    for (int attempt = 0; attempt < 2; ++attempt) {
        heard.clear();
        ASSERT_TRUE(connection->connect());
        frames(60);
        EXPECT_THAT(heard, ElementsAre());
        frames(2);
        EXPECT_THAT(heard, ElementsAre("time-out"));
    }
}

TEST_F(Connection, DeliversAFrameSplitAtAnyByteWithItsLastByte) {
    open();
    const RawRecord frame = framesOf({{5, 6}}, pattern(9, 1));
    for (std::size_t cut = 1; cut < frame.size(); ++cut) {
        peer.sendRaw(frame.bytes().first(cut));
        // Without this wait the frame could run before the bytes arrive, and the silence would
        // prove nothing.
        await(descriptor(), POLLIN);
        frames();
        EXPECT_THAT(heard, ElementsAre()) << cut;
        peer.sendRaw(frame.bytes().subspan(cut));
        EXPECT_THAT(hear(), ElementsAre("5/6")) << cut;
        EXPECT_EQ(lastPayload, pattern(9, 1));
    }
}

// 0/1 goes back with its payload and 0/2 is dropped without an answer; the listener hears of
// neither. It does hear of 2/0, so the main number decides.
TEST_F(Connection, DeliversAllFramesOfAReadInOnePollAndEchoesTheHeartBeatItself) {
    open();
    peer.sendRaw(framesOf({{1, 1}, {0, 1}, {0, 2}, {2, 0}, {3, 1}}, pattern(5, 9)));
    EXPECT_THAT(hear(), ElementsAre("1/1", "2/0", "3/1"));
    ASSERT_TRUE(peerGets(1));
    EXPECT_EQ(peer.take(0, 1), pattern(5, 9));
    EXPECT_TRUE(peer.received().empty());
}

TEST_F(Connection, CarriesTheLargestFramesInOrderThroughPartialAndBlockedWrites) {
    constexpr std::uint16_t kCount = 4;
    peer.narrowWindow();
    open();
    const int smallBuffer = 2048;
    setsockopt(descriptor(), SOL_SOCKET, SO_SNDBUF, &smallBuffer, sizeof smallBuffer);
    EXPECT_FALSE(connection->sendData(1, 0, RawRecord(16385)));
    for (std::uint16_t sub = 0; sub < kCount; ++sub)
        connection->sendData(1, sub, pattern(16384, sub));
    // Four frames of 16396 bytes stand against a small send buffer, so writes stall partway and
    // the rest has to wait in order.
    frames(10); // the peer reads nothing yet
    ASSERT_TRUE(peerGets(kCount));
    for (std::uint16_t sub = 0; sub < kCount; ++sub)
        ASSERT_TRUE(peer.received()[sub].data == pattern(16384, sub)) << sub;

    peer.send(7, 8, pattern(16384));
    EXPECT_THAT(hear(), ElementsAre("7/8"));
    EXPECT_TRUE(lastPayload == pattern(16384));
}

TEST_F(Connection, ASocketThatWouldBlockSaysSoInsteadOfFailing) {
    NetSocket socket;
    socket.setInetAddress({"127.0.0.1", peer.port()});
    ASSERT_TRUE(socket.ccConnect());
    ASSERT_TRUE(eventually([&] { return socket.ccIsConnected() == eSocketConnected; }));
    std::vector<std::uint8_t> block(1 << 20);
    EXPECT_EQ(socket.ccRead(block), NetSocket::kTryLater);
    long written = 0;
    // Nobody reads at the other end, so the buffers fill up and the loop stops at the first result
    // that is not positive.
    while ((written = socket.ccWrite(block)) > 0) {
    }
    EXPECT_EQ(written, NetSocket::kTryLater);
}

TEST_F(Connection, FramesAlreadyReadOutliveADisconnectButNothingReachesTheNextConnection) {
    open();
    reaction = [&] {
        connection->sendData(9, 9);
        connection->disconnect();
    };
    const RawRecord stream = framesOf({{1, 1}, {0, 1}, {1, 2}, {1, 3}});
    // Leaves 7 of the last frame's 12 bytes. If the decoder kept them, the 2/1 of the next
    // connection would be taken for their continuation.
    peer.sendRaw(stream.bytes().first(stream.size() - 5));
    EXPECT_THAT(hear(), ElementsAre("1/1", "disconnected 3", "1/2"));

    open();
    peer.send(2, 1);
    EXPECT_THAT(hear(), ElementsAre("2/1"));
    connection->sendData(2, 2);
    ASSERT_TRUE(peerGets(1));
    // With 2/2 in front, neither the 9/9 sent just before the disconnect nor an echo of the 0/1
    // behind it was carried over.
    EXPECT_EQ(peer.received().front().main, 2);
}

TEST_F(Connection, ARequestQueuedByTheTouchThatLeavesAScreenIsStillWritten) {
    open();
    // The listener takes over the fixture's reference, so the connection goes when the replaced
    // scene releases its listeners. The queued 3/4 has to be written before the socket closes.
    scene->addTouchListener({.ended = [this, own = std::exchange(connection, nullptr)](const engine::Touch&) {
        own->sendData(3, 4);
        director->replaceScene(engine::Scene::create());
    }});
    tap({1, 1});
    ASSERT_TRUE(eventually([&] { return peer.poll(), !peer.isConnected(); }));
    EXPECT_TRUE(peer.take(3, 4));
}

} // namespace
