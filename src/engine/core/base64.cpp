/*
 * Turns bytes into padded Base64 text and back, moving bits through an accumulator of which only
 * the lowest `pending` are still to be used.
 */
#include "engine/core/base64.h"

#include <cctype>

namespace ringlight {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) text += kAlphabet[bits >> (pending - 6) & 63];
    }
    // "Hi" gives S and G and leaves the bits 1001; shifted to 100100, or 36, they give k, and
    // padding makes it "SGk=".
    if (pending > 0) text += kAlphabet[bits << (6 - pending) & 63];
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two are taken off; any other padding fails the alphabet lookup below. Empty text
    // gives an empty string, not nullopt.
    for (int i = 0; i < 2 && digits.ends_with(kPadding); ++i) digits.pop_back();

    std::string bytes;
    unsigned bits = 0;
    int pending = 0;
    for (const char digit : digits) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<unsigned>(value);
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

}  // namespace ringlight
