/*
 * Reads and writes host properties and decodes the few that have functions of their own. A
 * property has a simple part, an integer, and a complex part, a handle; GetProperty fetches both
 * at once and SetProperty passes both. Values held in bytes go through ReadPropertyBytes, which
 * locks the handle, copies its contents into a string and gives the handle back, so the decoders
 * work on their own copy.
 */
#include "core/base/scope_exit.h"
#include "core/host_link/host_services.h"

#include <algorithm>
#include <string_view>

namespace Orvix {

using Lumetra::Handle;
using Lumetra::Property;
using Lumetra::PropertyProcs;

namespace {

constexpr std::int32_t kDefaultTileSize = 16384;
constexpr std::size_t kDigitsPerVersionNumber = 4;

struct PropertyValue {
    std::intptr_t simple = 0;
    Handle complex = nullptr;
};

std::optional<PropertyValue> GetProperty(const PropertyProcs* procs, const Property& property) {
    PropertyValue value;
    if (!TryHost(procs, &PropertyProcs::get, property.signature, property.key, property.index, &value.simple,
                 &value.complex)) {
        return std::nullopt;
    }
    return value;
}

bool SetProperty(const PropertyProcs* procs, const Property& property, const PropertyValue& value) {
    return TryHost(procs, &PropertyProcs::set, property.signature, property.key, property.index, value.simple,
                   value.complex);
}

// Reads "0021" as 21: 0, 0, 2, then 2 * 10 + 1.
std::int32_t ReadDecimal(std::string_view digits) {
    std::int32_t number = 0;
    for (const unsigned char digit : digits) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

std::uint32_t ReadBigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The bytes must be unsigned, or one from 0x80 up could be sign-extended over the higher bits.
    // The bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258.
    for (const unsigned char byte : bytes) {
        number = number << 8 | byte;
    }
    return number;
}

}  // namespace

std::optional<std::intptr_t> CHostServices::GetSimpleProperty(const Property& property) const {
    const std::optional<PropertyValue> value = GetProperty(GetPropertyProcs(), property);
    if (!value) return std::nullopt;
    // The host may fill the complex part as well, and nobody else would dispose of that handle.
    DisposeHandle(value->complex);
    return value->simple;
}

bool CHostServices::SetSimpleProperty(const Property& property, std::intptr_t value) const {
    return SetProperty(GetPropertyProcs(), property, {.simple = value});
}

Handle CHostServices::GetComplexProperty(const Property& property) const {
    // Null for a failed call and for a property without a complex part alike.
    return GetProperty(GetPropertyProcs(), property).value_or(PropertyValue{}).complex;
}

bool CHostServices::SetComplexProperty(const Property& property, Handle value) const {
    return SetProperty(GetPropertyProcs(), property, {.complex = value});
}

std::optional<std::string> CHostServices::ReadPropertyBytes(const Property& property) const {
    const Handle handle = GetComplexProperty(property);
    if (!handle) return std::nullopt;
    const ScopeExit dispose{[&] { DisposeHandle(handle); }};

    const auto* bytes = static_cast<const char*>(LockHandle(handle));
    if (!bytes) return std::nullopt;
    // Declared after `dispose`, so it runs first: the handle is unlocked before it is disposed of,
    // and both happen after the copy is made.
    const ScopeExit unlock{[&] { UnlockHandle(handle); }};

    // A negative size would turn into a huge length.
    return std::string(bytes, std::max(GetHandleSize(handle), 0));
}

CStr CHostServices::GetHostVersionText() const {
    return ReadPropertyBytes(Lumetra::kProperty_VersionDigits).value_or("").c_str();
}

std::optional<CHostServices::VersionNumbers> CHostServices::GetHostVersionNumbers() const {
    std::optional<std::string> digits = ReadPropertyBytes(Lumetra::kProperty_VersionDigits);
    if (!digits) return std::nullopt;

    VersionNumbers numbers;
    // Exactly 6 * 4 = 24 characters, so that no substr below starts past the end and throws.
    // Characters 4 to 7 make numbers[1].
    digits->resize(numbers.size() * kDigitsPerVersionNumber);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = ReadDecimal(digits->substr(i * kDigitsPerVersionNumber, kDigitsPerVersionNumber));
    }
    return numbers;
}

std::vector<std::uint32_t> CHostServices::GetScratchVolumes() const {
    constexpr std::size_t kItemSize = sizeof(std::uint32_t);
    const std::string bytes = ReadPropertyBytes(Lumetra::kProperty_ScratchVolumes).value_or("");
    std::vector<std::uint32_t> volumes;
    // An incomplete item at the end is ignored: 10 bytes give two volumes.
    for (std::string_view rest = bytes; rest.size() >= kItemSize; rest.remove_prefix(kItemSize)) {
        volumes.push_back(ReadBigEndian(rest.substr(0, kItemSize)));
    }
    return volumes;
}

std::int32_t CHostServices::GetTileSize() const {
    // The default covers only a failed read; a 0 from the host is passed on.
    return static_cast<std::int32_t>(GetSimpleProperty(Lumetra::kProperty_TileSize).value_or(kDefaultTileSize));
}

bool CHostServices::HasPlipProperty() const {
    return GetSimpleProperty(Lumetra::kProperty_Plip).value_or(0) != 0;
}

void CHostServices::SetHostBusy() const {
    SetSimpleProperty(Lumetra::kProperty_Busy, true);
}

void CHostServices::SetHostIdle() const {
    SetSimpleProperty(Lumetra::kProperty_Busy, false);
}

}  // namespace Orvix
