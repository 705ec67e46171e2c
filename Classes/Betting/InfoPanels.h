// The panels of a betting table that only inform, and the rows of users that two of its lists share.
#pragma once

#include "Table/TableFrame.h"
#include "engine/ScrollView.h"

std::string headOf(std::uint8_t gender);
/// A nickname cut to the width of a list or a plaque.
std::string shortName(const tagUserInfo& user);
void bindClick(engine::Node* root, std::string_view button, std::function<void()> handler);
/// Shows a hidden panel and hides a shown one. True when it is shown afterwards.
bool toggle(engine::Node* panel);

struct UserRow {
    std::string name;
    std::int64_t score;
    std::uint8_t gender;
};

/// Replaces the rows. `shortHeight` is the list's height while it has few, and `topGap` lies above the first.
void showUserRows(engine::ScrollView* list, std::span<const UserRow> rows, float shortHeight, float topGap);

/// The page is made of the rule texts whose keys start with `keys`.
void bindRulePage(engine::Node* root, std::string_view keys);
void bindPlayerList(engine::Node* root, const TableFrame& table);
