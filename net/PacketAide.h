// The descriptor records {size, type, data} that follow the fixed head of many messages.
#pragma once

#include "protocol/Frame.h"

/// Builds a message from its fixed head and the records added to it.
class CSendPacketHelper {
public:
    explicit CSendPacketHelper(wire::Bytes head) { m_message.add(head); }

    /// An empty text adds nothing. False when the record would not fit the message, which then goes without it.
    bool AddPacket(std::string_view text, std::uint16_t type);
    wire::Bytes GetMessage() const { return m_message.bytes(); }
    /// Of the records alone.
    std::size_t GetDataSize() const { return m_wDataSize; }

private:
    wire::Writer m_message;
    std::size_t m_wDataSize = 0;
};

/// Reads the records of a message's tail.
class CRecvPacketHelper {
public:
    struct Field {
        std::uint16_t type;
        wire::Payload data;
    };

    explicit CRecvPacketHelper(wire::Payload records) : m_rest(records) {}

    /// The next record. The list ends with the message, at type 0, or at a record that does not fit.
    std::optional<Field> GetData();

private:
    wire::Payload m_rest;
};
