// The hall server. It keeps nothing for a connection: every request says who sends it and proves it.
#pragma once

#include "practice-server/Network.h"

namespace practice {

class Hall final : public Service {
public:
    void onRequest(const Request& request) override;
};

// The handlers that the table in Hall.cpp lists, by the file that has them.
namespace hall {

// Logon.cpp
void logOn(const Request& request);
void registerPlayer(const Request& request);

// Lists.cpp
void sendRoomList(const Request& request);
void sendOnlineCounts(const Request& request);
void sendRanking(const Request& request);

// BankLogon.cpp
void logOnToBank(const Request& request);
void sendBankInfo(const Request& request);

// Bank.cpp
void deposit(const Request& request);
void withdraw(const Request& request);
void findTarget(const Request& request);
void transfer(const Request& request);
void sendRecords(const Request& request);

// Profile.cpp
void changePassword(const Request& request);
void changeBaseInfo(const Request& request);
void changeDetails(const Request& request);
void sendDetails(const Request& request);

} // namespace hall

} // namespace practice
