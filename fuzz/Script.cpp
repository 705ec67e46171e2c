/*
 * Turns a script into bytes and back: a byte for the screen, the user ID, then each step as a
 * fixed head followed by its data. read folds the screen and the kinds into range, and write stops
 * at the first step that would pass its limit.
 */
#include "fuzz/Script.h"

#include "protocol/Frame.h"

namespace {

struct StepHead {
    std::uint8_t kind = 0;
    wire::U16 first;
    wire::U16 second;
    wire::U16 dataSize;
};

} // namespace

Script Script::read(wire::Bytes bytes) {
    // There are 17 screens, so a first byte of 20 means screen 3.
    Script script{static_cast<std::uint8_t>(bytes.empty() ? 0 : bytes[0] % std::size(kScreens))};
    script.userID = wire::Payload(bytes).from(1).padded<wire::U32>();
    for (wire::Payload rest = wire::Payload(bytes).from(1 + sizeof script.userID); rest.size() >= sizeof(StepHead);) {
        const auto head = rest.padded<StepHead>();
        const wire::Bytes data = rest.from(sizeof head, std::min<std::size_t>(head.dataSize, kLargestPayload)).bytes();
        script.steps.push_back(
            {static_cast<Step::Kind>(head.kind % Step::kKinds), head.first, head.second, {data.begin(), data.end()}});
        // Moves on by the data really taken, since the head may claim more than there is.
        rest = rest.from(sizeof head + data.size());
    }
    return script;
}

std::vector<std::uint8_t> Script::write(std::size_t mostBytes) const {
    wire::Writer writer;
    writer.add(wire::Bytes(&screen, 1)).add(userID);
    for (const Step& step : steps) {
        if (writer.bytes().size() + sizeof(StepHead) + step.data.size() > mostBytes)
            break;
        writer.add(StepHead{step.kind, step.first, step.second, static_cast<std::uint16_t>(step.data.size())})
            .add(step.data);
    }
    return {writer.bytes().begin(), writer.bytes().end()};
}
