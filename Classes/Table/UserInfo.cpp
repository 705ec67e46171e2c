/*
 * Turns a user-enter message into a tagUserInfo. The fixed head is copied field by field, then the
 * typed fields behind it are walked for the three texts.
 */
#include "Table/UserInfo.h"

#include "net/PacketAide.h"

namespace {

template <std::size_t N>
void readText(wire::Text<N>& text, wire::Payload data) {
    // A text of exactly N still fits. A longer one is not cut: the field keeps what it had, which
    // is empty for a fresh user.
    if (base::verify(data.size() <= N, "a user's text fits its field"))
        text = data.text();
}

} // namespace

std::optional<tagUserInfo> tagUserInfo::read(wire::Payload payload) {
    const auto head = payload.head<tagUserEnterHead>();
    if (!head)
        return std::nullopt;
    tagUserInfo user{.dwUserID = head->dwUserID,
                     .dwGameID = head->dwGameID,
                     .dwGroupID = head->dwGroupID,
                     .wFaceIndex = head->wFaceIndex,
                     .dwHeadExtra = head->dwHeadExtra,
                     .cbGender = head->cbGender,
                     .cbMemberLevel = head->cbMemberLevel,
                     .wTableID = head->wTableID,
                     .wChairID = head->wChairID,
                     .cbUserStatus = head->cbUserStatus,
                     .lScore = head->lScore,
                     .lExtraScore = head->lExtraScore,
                     .cbSignedUp = head->cbSignedUp};
    std::ranges::copy(head->dwStatistics, user.dwStatistics.begin());

    // The fields begin right behind the head. Types not named here are passed over, and of two
    // fields with one type the later wins.
    for (CRecvPacketHelper reader(payload.from(sizeof *head)); const auto field = reader.GetData();) {
        if (field->type == tagUserEnterHead::FIELD_NICKNAME)
            readText(user.szNickName, field->data);
        else if (field->type == tagUserEnterHead::FIELD_GROUP)
            readText(user.szGroup, field->data);
        else if (field->type == tagUserEnterHead::FIELD_SIGNATURE)
            readText(user.szSignature, field->data);
    }
    return user;
}
