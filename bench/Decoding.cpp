// A stream of 100-byte frames, from the bytes of a read to the listener. The floor only looks them up and sums them.
#include "base/Random.h"
#include "net/NetDelegate.h"
#include "support/ScriptedPeer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::size_t kFrameSize = 100;
constexpr int kFrames = 10'000;
// A read holds 163 whole frames and 84 bytes of the next, so the decoder has to carry a cut frame
// over to the following feed.
constexpr std::size_t kReadSize = 16384;

std::vector<std::uint8_t> makeStream() {
    // The fixed seed gives both benchmarks the same stream on each run.
    base::Random random(1);
    std::vector<std::uint8_t> stream;
    // Leaves room for the bytes of an empty frame, so that a whole one comes to kFrameSize.
    std::array<std::uint8_t, kFrameSize - kSmallestFrame> payload{};
    for (int frame = 0; frame < kFrames; ++frame) {
        std::ranges::generate(payload, [&] { return static_cast<std::uint8_t>(random()); });
        std::ranges::copy(encodeFrame(shippedTables(), {200, 100}, payload).value(), std::back_inserter(stream));
    }
    return stream;
}

struct Counter : NetListener {
    void onMessageRead(TCP_Command, wire::Payload) override { ++messages; }
    std::int64_t messages = 0;
};

void FrameDecode(benchmark::State& state) {
    const auto stream = makeStream();
    FrameDecoder decoder(shippedTables());
    Counter counter;
    NetListener* listener = &counter;
    // Hides what the pointer refers to, so that the compiler cannot replace the virtual call with
    // a direct one.
    benchmark::DoNotOptimize(listener);
    for (auto _ : state)
        for (wire::Payload rest{stream}; rest.size() > 0; rest = rest.from(kReadSize)) {
            decoder.feed(rest.from(0, kReadSize).bytes());
            // Takes out each complete frame before the next read is fed.
            while (const auto message = decoder.next())
                listener->onMessageRead(message->command, message->payload);
        }
    // Each pass must deliver all 10,000 messages; a decoder that dropped some would otherwise just
    // look faster.
    if (counter.messages != kFrames * state.iterations())
        state.SkipWithError("frames were lost");
}
BENCHMARK(FrameDecode)->Unit(benchmark::kMicrosecond);

void FrameDecodeFloor(benchmark::State& state) {
    const auto stream = makeStream();
    const CodingTables::Table& table = shippedTables().RecvMapTable;
    for (auto _ : state) {
        // The sum may wrap at 256: it exists only to keep the lookups from being optimised away.
        std::uint8_t sum = 0;
        for (const std::uint8_t byte : stream)
            sum += table[byte];
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(FrameDecodeFloor)->Unit(benchmark::kMicrosecond);

} // namespace
