// Frames, descriptor records, digests and texts, without a socket.
#include "net/NetUtil.h"
#include "net/PacketAide.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// Simple enough to work by hand: a byte b is sent as b + 1, and entry i of the mask is 0x80 + i.
CodingTables handTables() {
    CodingTables tables;
    for (unsigned byte = 0; byte < 256; ++byte) {
        // The casts wrap at 256: byte 255 is sent as 0, and a received 0 becomes 255 again, so the
        // two maps stay inverse to each other.
        tables.SendMapTable[byte] = static_cast<std::uint8_t>(byte + 1);
        tables.RecvMapTable[byte] = static_cast<std::uint8_t>(byte - 1);
        tables.XorMaskTable[byte] = static_cast<std::uint8_t>(0x80 + byte);
    }
    return tables;
}

// Main 0x0102, sub 4, payload FF 10. The plain bytes 02 01 04 00 FF 10 sum to 0x16 and become 03 02 05 01 00 11.
const std::vector<std::uint8_t> kHandFrame{3, 0xEA, 14, 0, 0, 0, 0, 0, 0x83, 0x83, 0x87, 0x82, 0x84, 0x94};

// The check code brings the sum of the plain bytes to 0 modulo 256: 0x16 + 0xEA = 0x100. The mask
// starts at the first mapped byte, so 03 ^ 80 = 83 and 02 ^ 81 = 83.
TEST(FrameCodec, EncodesTheBytesWorkedOutByHand) {
    EXPECT_EQ(encodeFrame(handTables(), {0x0102, 4}, RawRecord().raw(0, {0xFF, 0x10})), kHandFrame);

    // The size counts 8 bytes of head, 4 of command and 300 of payload: 312, or 0x138, low byte
    // first. A zero is mapped to 1, so bytes 262 and 263 are 1 ^ 0x7E and 1 ^ 0x7F, and after them
    // the bare 1 remains.
    const auto longFrame = encodeFrame(handTables(), {0, 0}, RawRecord(300)).value();
    EXPECT_THAT(std::span(longFrame).first(4), ElementsAre(3, 0, 0x38, 0x01));
    EXPECT_THAT(std::span(longFrame).subspan(262, 4), ElementsAre(0x7F, 0x7E, 1, 1)) << "the mask ends at byte 264";
}

TEST(FrameCodec, DecodesThemAndOnlyLogsAWrongCheckCode) {
    LogWatch log;
    FrameDecoder decoder(handTables());
    // The second pass spoils only the check code, and the message still comes out whole. Both
    // passes share the log, so its count goes from 0 to 1.
    for (const unsigned faults : {0, 1}) {
        decoder.feed(RawRecord(kHandFrame).u8(1, 0xEA + faults));
        const auto message = decoder.next().value();
        EXPECT_EQ(message.command.wMainCmdID, 0x0102);
        EXPECT_EQ(message.command.wSubCmdID, 4);
        EXPECT_EQ(message.payload.size(), 2u);
        EXPECT_EQ(message.payload.padded<wire::U32>(), 0x10FFu) << "zeros beyond the end";
        EXPECT_EQ(log.linesWith("Packet CheckCode Error").size(), faults);
    }
}

TEST(FrameCodec, SkipsAllOfAForeignOrOversizedFrameAsItArrives) {
    LogWatch log;
    // The largest frame is 12 + 16384 = 16396 bytes, so 16397 is one too many.
    for (const auto& [kind, size] : {std::pair(1u, 40u), {3u, 16397u}, {0u, 65535u}}) {
        // Its tail looks like good frames, and a real one follows.
        RawRecord stream = RawRecord(size).u8(0, kind).u16(2, size).raw(12, kHandFrame).raw(26, kHandFrame);
        stream.raw(size, kHandFrame);
        FrameDecoder decoder(handTables());
        std::vector<std::size_t> deliveredAt;
        // Feeding single bytes shows when a message comes out: never for the copies at 12 and 26,
        // and for the real frame only with its last byte.
        for (std::size_t fed = 0; fed < stream.size(); ++fed)
            for (decoder.feed(stream.bytes().subspan(fed, 1)); decoder.next();)
                deliveredAt.push_back(fed + 1);
        EXPECT_THAT(deliveredAt, ElementsAre(stream.size())) << size;
    }
    EXPECT_EQ(log.linesWith("PACKET TOO BIG.").size(), 1u);
}

TEST(PacketAide, WritesRecordsAsFarAsTheMessageHasRoom) {
    CSendPacketHelper writer(RawRecord().u16(0, 0xBEEF));
    EXPECT_TRUE(writer.AddPacket("ab", 0x0107));
    EXPECT_TRUE(writer.AddPacket("", 8));
    // The message may hold 16384 bytes and 8 are taken. With 4 bytes for the record's head, 16372
    // fit and 16373 do not; the refusal changes nothing.
    EXPECT_FALSE(writer.AddPacket(std::string(16373, 'x'), 9));
    EXPECT_THAT(writer.GetMessage(), ElementsAre(0xEF, 0xBE, 2, 0, 7, 1, 'a', 'b'));
    EXPECT_TRUE(writer.AddPacket(std::string(16372, 'x'), 9));
    EXPECT_EQ(writer.GetDataSize(), 16382u);
}

// A record of type 0 ends the reading in silence, so the one after it is not read. A rest shorter
// than the 4-byte head, or a length of 2 with one byte left, ends it with an assertion.
TEST(PacketAide, ReadsRecordsUpToTheEndOrTheFirstThatDoesNotFit) {
    const RawRecord good = RawRecord().field(7, "ab").field(8, "");
    const std::pair<RawRecord, std::size_t> cases[] = {
        {good, 0},
        {RawRecord(good).field(0, "").field(9, "late"), 0},
        {RawRecord(good).raw(good.size(), {1, 0, 9}), 1},
        {RawRecord(good).raw(good.size(), {2, 0, 9, 0, 'x'}), 1},
    };
    for (const auto& [area, assertions] : cases) {
        LogWatch log;
        CRecvPacketHelper reader(area.bytes());
        std::string read;
        while (const auto field = reader.GetData())
            read += fmt::format("{}={};", field->type, field->data.text());
        EXPECT_EQ(read, "7=ab;8=;") << area;
        EXPECT_EQ(log.assertions().size(), assertions) << area;
    }
}

TEST(NetUtil, GivesTheDigestsOfRfc1321InCapitals) {
    EXPECT_EQ(NetUtil::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(NetUtil::md5("a"), "0CC175B9C0F1B6A831C399E269772661");
    EXPECT_EQ(NetUtil::md5("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    // These 62 bytes leave no room for the padding byte and the 8-byte length in one 64-byte
    // block, so the digest runs over a second block.
    EXPECT_EQ(NetUtil::md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "D174AB98D277D9F5A5611C2C9F419D9F");
}

TEST(NetUtil, ConvertsWholeCharactersOnly) {
    EXPECT_EQ(NetUtil::ansi2utf8("x\xD6\xD0\xCE\xC4"), "x中文");
    // A cut or invalid character empties the whole result, even the x before it. The other
    // direction keeps what precedes the character it cannot convert.
    EXPECT_EQ(NetUtil::ansi2utf8("x\xD6\xD0\xCE"), "");
    EXPECT_EQ(NetUtil::ansi2utf8("x\xFF\xFF"), "");
    EXPECT_EQ(NetUtil::utf82ansi("x中文"), "x\xD6\xD0\xCE\xC4");
    // The limit counts bytes: x and the first character take 3, and the second would make 5.
    EXPECT_EQ(NetUtil::utf82ansi("x中文", 4), "x\xD6\xD0");
    EXPECT_EQ(NetUtil::utf82ansi("x😀y"), "x");
}

TEST(InetAddress, TakesADottedAddressOrAHostAndKeepsItsOwnWhenGivenNeither) {
    InetAddress address("10.1.2.3", 8000);
    address.setIpOrHost("");
    EXPECT_EQ(address.getHostAddress(), "10.1.2.3:8000");
    address.setIpOrHost("localhost");
    EXPECT_EQ(address.getHostAddress(), "127.0.0.1:8000");
}

} // namespace
