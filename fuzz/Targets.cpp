#include "fuzz/Targets.h"

#include "Hall/AddressPage.h"
#include "engine/Html.h"
#include "fuzz/ScriptPlayer.h"
#include "net/PacketAide.h"

#include <cstdlib>

namespace {

std::unique_ptr<ScriptPlayer> application;

ScriptPlayer& player() {
    if (!application) {
        application = std::make_unique<ScriptPlayer>();
        // Registered after the launch, so that it runs before the statics which that has made are destroyed.
        std::atexit(endFuzzedApplication);
    }
    return *application;
}

/// What was decoded must survive being sent on.
void checkRoundTrip(const FrameDecoder::Message& message) {
    static FrameDecoder echo(shippedTables());
    echo.feed(encodeFrame(shippedTables(), message.command, message.payload.bytes()).value());
    const auto again = echo.next();
    if (!again || again->command.wSubCmdID != message.command.wSubCmdID ||
        !std::ranges::equal(again->payload.bytes(), message.payload.bytes()))
        std::abort();
}

class Quiet {
public:
    Quiet() {
        base::setLogSink([](base::LogLevel, std::string_view) {});
    }
    ~Quiet() { base::setLogSink({}); }
};

} // namespace

void fuzzFrames(wire::Bytes input) {
    const Quiet quiet;
    FrameDecoder decoder(shippedTables());
    for (wire::Payload rest = input; rest.size() > 0;) {
        const std::size_t readSize = 1 + std::size_t{rest.bytes().back()} * rest.bytes().front();
        decoder.feed(rest.from(0, readSize).bytes());
        rest = rest.from(readSize);
        while (const auto message = decoder.next()) {
            checkRoundTrip(*message);
            for (CRecvPacketHelper fields(message->payload); fields.GetData();) {
            }
        }
    }
}

void fuzzWeb(wire::Bytes input) {
    if (input.empty())
        return;
    const std::string body(input.begin() + 1, input.end());
    // Most first bytes choose the two pure readers, which are a thousand times faster than the application.
    if (const auto request = static_cast<WebRequest>(input[0]); request < WebRequest::kCount) {
        player().answer(request, body);
        return;
    }
    const Quiet quiet;
    readAddressPage(body, "q0w1e2r3t4y5u6i7o8p9a.s|");
    engine::readHtml(body);
}

void fuzzListeners(wire::Bytes input) {
    player().play(Script::read(input));
}

void endFuzzedApplication() {
    application.reset();
}
