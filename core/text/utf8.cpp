#include "core/text/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Orvix {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;
constexpr char32_t kContinuationMark = 0x80;

/// The encoding of one length.
struct Form {
    char32_t limit;  ///< The first value that needs a longer form.
    char32_t leadMark;
};

constexpr std::array<Form, kMaxUTF8Length> kForms{
    {{0x80, 0x00}, {0x800, 0xC0}, {0x10000, 0xE0}, {0x200000, 0xF0}, {0x4000000, 0xF8}, {0x7FFFFFFF, 0xFC}}};

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedChar = 0x10000;
constexpr char32_t kLastUnicodeChar = 0x10FFFF;

char32_t ValueOf(char byte) {
    return static_cast<unsigned char>(byte);
}

bool IsSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + kSurrogateCount;
}

/// The length of the first character, or 0 unless it is whole.
std::size_t GetWholeLength(std::string_view bytes) {
    const std::size_t length = bytes.empty() ? 0 : GetUTF8Length(bytes.front());
    if (length == 0 || length > bytes.size()) return 0;
    return std::ranges::none_of(bytes.substr(1, length - 1), GetUTF8Length) ? length : 0;
}

}  // namespace

std::size_t GetUTF8Length(char leadByte) {
    const std::size_t ones = std::countl_one(static_cast<unsigned char>(leadByte));
    if (ones == 0) return 1;
    return ones == 1 ? 0 : std::min(ones, kMaxUTF8Length);
}

DecodedChar DecodeUTF8(std::string_view bytes) {
    const std::size_t length = GetWholeLength(bytes);
    if (length == 0) return {kReplacementChar, 0};

    char32_t code = ValueOf(bytes.front()) - kForms[length - 1].leadMark;
    for (const char byte : bytes.substr(1, length - 1)) {
        code = code << kPayloadBits | (ValueOf(byte) & kPayloadMask);
    }
    return {code, length};
}

std::size_t EncodeUTF8(char32_t code, std::span<char> destination) {
    if (code >= kForms.back().limit) code = kReplacementChar;

    const auto form = std::ranges::upper_bound(kForms, code, {}, &Form::limit);
    const std::size_t length = form - kForms.begin() + 1;
    for (std::size_t i = length - 1; i > 0; --i) {
        destination[i] = static_cast<char>(kContinuationMark | (code & kPayloadMask));
        code >>= kPayloadBits;
    }
    destination[0] = static_cast<char>(form->leadMark | code);
    return length;
}

void FillEncodedChar(std::string_view encoded, std::span<char> destination) {
    for (std::size_t i = 0; i < destination.size(); ++i) {
        destination[i] = encoded[i % encoded.size()];
    }
}

std::size_t CountUTF8Chars(std::string_view bytes) {
    std::size_t count = 0;
    while (const std::size_t length = GetWholeLength(bytes)) {
        bytes.remove_prefix(length);
        ++count;
    }
    return count;
}

std::size_t RepairUTF8(std::span<char> bytes, char replacement) {
    constexpr char kLatin1Copyright = '\xA9';

    std::size_t count = 0;
    for (; !bytes.empty(); ++count) {
        const std::size_t length = GetWholeLength({bytes.data(), bytes.size()});
        if (length == 0) bytes.front() = bytes.front() == kLatin1Copyright ? 'c' : replacement;
        bytes = bytes.subspan(std::max<std::size_t>(length, 1));
    }
    return count;
}

std::size_t ByteLengthOfChars(std::string_view bytes, std::size_t charCount) {
    std::size_t length = 0;
    for (; charCount > 0 && length < bytes.size(); --charCount) {
        length += std::max<std::size_t>(GetWholeLength(bytes.substr(length)), 1);
    }
    return length;
}

std::size_t UTF8ToUTF16(std::string_view bytes, std::span<wchar_t> destination) {
    std::size_t count = 0;
    const auto put = [&](char32_t unit) { destination[count++] = static_cast<wchar_t>(unit); };

    while (!bytes.empty()) {
        const auto [code, length] = DecodeUTF8(bytes);
        bytes.remove_prefix(std::max<std::size_t>(length, 1));
        if (code < kFirstPairedChar) {
            put(code);
        } else if (code > kLastUnicodeChar) {
            put(kReplacementChar);
        } else {
            put(kFirstHighSurrogate + (code - kFirstPairedChar) / kSurrogateCount);
            put(kFirstLowSurrogate + (code - kFirstPairedChar) % kSurrogateCount);
        }
    }
    return count;
}

UTF8Size UTF16ToUTF8(std::wstring_view units, std::span<char> destination) {
    UTF8Size size;
    for (std::size_t i = 0; i < units.size(); ++i, ++size.charCount) {
        char32_t code = units[i];
        if (IsSurrogate(code, kFirstHighSurrogate) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], kFirstLowSurrogate)) {
            const char32_t low = units[++i];
            code = (code - kFirstHighSurrogate) * kSurrogateCount + (low - kFirstLowSurrogate) + kFirstPairedChar;
        }
        size.byteCount += EncodeUTF8(code, destination.subspan(size.byteCount));
    }
    return size;
}

void CopyAsSevenBit(std::string_view source, std::span<char> destination) {
    std::ranges::transform(source, destination.first(source.size()).begin(),
                           [](char byte) { return GetUTF8Length(byte) == 1 ? byte : '?'; });
}

}  // namespace Orvix
