// The addresses of the web server's signed requests, for the session's user at the present second. The same second
// gives the same order number, by which the server knows a request that it has seen before.
#pragma once

#include <cstdint>
#include <string>

enum class PayMethod { None, Alipay, WeChatPay };

std::string paymentOrderUrl(PayMethod method, int price);
std::string exchangeOrderUrl(std::int32_t ingots);

/// For the log: the query holds a signature and the machine id.
std::string_view withoutQuery(std::string_view url);
