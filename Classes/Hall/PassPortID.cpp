/*
 * Tests a number step by step and returns the message of the first step that fails: empty, then
 * alphabet and length, then birth date and check character. The helpers cut fixed positions out of
 * the number, so they may run only after the length is known to be 15 or 18.
 */
#include "Hall/PassPortID.h"

#include "base/Text.h"

#include <cctype>

namespace {

constexpr std::size_t kOldLength = 15;
constexpr std::size_t kNewLength = 18;
constexpr std::size_t kBirthDateAt = 6;

bool isWithin(std::string_view digits, int lowest, int highest) {
    const auto value = base::parseInteger(digits);
    return value >= lowest && value <= highest;
}

// A 15-character number has a two-digit year, which gets no range check, and its month and day
// start at 8 and 10 instead of 10 and 12.
bool hasBirthDate(std::string_view number) {
    const std::size_t yearDigits = number.size() == kNewLength ? 4 : 2;
    const std::string_view date = number.substr(kBirthDateAt);
    return (yearDigits == 2 || isWithin(date.substr(0, yearDigits), 1900, 2100)) &&
           isWithin(date.substr(yearDigits, 2), 1, 12) && isWithin(date.substr(yearDigits + 2, 2), 1, 31);
}

bool hasCheckCharacter(std::string_view number) {
    constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (std::size_t index = 0; index < std::size(kWeights); ++index)
        sum += std::isdigit(number[index]) ? (number[index] - '0') * kWeights[index] : 0;
    // The remainder picks the expected character: a sum of 100 leaves 1 and wants '0', a remainder
    // of 2 wants 'X'. Upper-casing lets a typed 'x' match.
    return std::toupper(number.back()) == "10X98765432"[sum % 11];
}

} // namespace

std::optional<std::string_view> EfficacyPassPortID(std::string_view number) {
    if (number.empty())
        return "身份证号码为必填项，请重新输入！";
    if (number.find_first_not_of("0123456789xX") != std::string_view::npos ||
        (number.size() != kOldLength && number.size() != kNewLength))
        return "身份证号码必须为 15 位或者 18 位数字，请重新输入！";
    if (!hasBirthDate(number) || (number.size() == kNewLength && !hasCheckCharacter(number)))
        return "您输入的身份证号码不正确，请重新输入正确的身份证号码！";
    return std::nullopt;
}
