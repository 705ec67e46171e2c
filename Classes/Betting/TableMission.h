// The requests that the coin bank and the banker queue make through their table.
#pragma once

#include <functional>

enum class TableMission { BankSave, BankTake, BankQuery, ApplyBanker, CancelBanker, None, GrabBanker };

using MissionSink = std::function<void(TableMission)>;
