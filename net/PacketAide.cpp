/*
 * Writes and reads lists of typed, length-prefixed records. The writer refuses type 0 because the
 * reader takes it as the end of the list.
 */
#include "net/PacketAide.h"

#include <utility>

bool CSendPacketHelper::AddPacket(std::string_view text, std::uint16_t type) {
    if (text.empty())
        return true;
    const std::size_t size = sizeof(tagFieldDescriptor) + text.size();
    if (!base::verify(type != 0, "a descriptor record has a type") || GetMessage().size() + size > kLargestPayload)
        return false;
    m_message.add(tagFieldDescriptor{static_cast<std::uint16_t>(text.size()), type}).add(wire::bytesOfText(text));
    // Counts the descriptor as well as the text.
    m_wDataSize += size;
    return true;
}

std::optional<CRecvPacketHelper::Field> CRecvPacketHelper::GetData() {
    // The remainder is emptied first and put back only after a good record, so once the list has
    // ended, each later call answers nothing too.
    const wire::Payload rest = std::exchange(m_rest, {});
    const auto head = rest.size() == 0 ? std::nullopt : rest.head<tagFieldDescriptor>();
    if (!head)
        return std::nullopt;
    const wire::Payload data = rest.from(sizeof *head, head->wFieldSize);
    if (!base::verify(data.size() == head->wFieldSize, "a descriptor record fits its message") || head->wFieldType == 0)
        return std::nullopt;
    m_rest = rest.from(sizeof *head + data.size());
    return Field{head->wFieldType, data};
}
