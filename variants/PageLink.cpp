/*
 * PageLink cuts the page address at its first "#" and appends PageFragment, which joins each
 * parameter's letter with its CommaText passed through EncodeFragmentValue, so a value can't bring
 * in a stray "&" or "=".
 */
#include "PageLink.h"

#include <cstring>

std::string EncodeFragmentValue(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // strchr also finds the string's terminating zero, so without the b != 0 test a NUL byte
        // would count as plain.
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || (b != 0 && std::strchr("-_.!~*'(),", b));
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

std::string PageFragment(const VariantRow &row)
{
    std::string fragment;
    for (std::size_t p = 0; p < kParameterCount; ++p) {
        const std::string text = CommaText(row, p);
        if (p > 0)
            fragment += '&';
        fragment += kParameterTable[p].letter;
        fragment += '=';
        fragment += EncodeFragmentValue(text);
    }
    return fragment;
}

std::string PageLink(std::string_view pageUrl, const VariantRow &row)
{
    return std::string(pageUrl.substr(0, pageUrl.find('#'))) + '#' + PageFragment(row);
}
