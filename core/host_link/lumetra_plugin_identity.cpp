#include "core/host_link/lumetra_plugin.h"

#include <algorithm>

namespace Orvix {

using namespace Lumetra;

namespace {

/// The first of the version numbers of a light host that calls itself Lumetra.
constexpr std::int32_t kLightProductNumber = 1057;

constexpr Code kLightHosts[] = {kSignature_LumetraLight, kSignature_Lxqc, kSignature_Hvnk, kSignature_Wuzo,
                                kSignature_Kgm};

constexpr std::uint32_t MakeVersion(std::uint32_t major, std::uint32_t minor = 0, std::uint32_t fix = 0) {
    return major << 8 | (minor & 0xF) << 4 | (fix & 0xF);
}

// What is assumed of a host that does not tell its version.
constexpr std::uint32_t kFirstVersion = MakeVersion(1);
constexpr std::uint32_t kFirstHvntVersion = 0x10000;

struct VersionGuess {
    std::uint32_t withoutLargeDocuments;
    std::uint32_t withLargeDocuments;
};
constexpr VersionGuess kLumetraGuess{MakeVersion(7), MakeVersion(8)};
constexpr VersionGuess kLightGuess{MakeVersion(2), MakeVersion(3)};

std::uint32_t ReadWord(const CHostServices& host, const Property& property, std::uint32_t fallback) {
    return static_cast<std::uint32_t>(host.GetSimpleProperty(property).value_or(fallback));
}

std::uint32_t ReadLumetraVersion(const CHostServices& host, VersionGuess guess) {
    const std::optional<std::intptr_t> value = host.GetSimpleProperty(kProperty_Version);
    if (!value) return host.HasLargeDocumentRecord() ? guess.withLargeDocuments : guess.withoutLargeDocuments;
    const auto word = static_cast<std::uint32_t>(*value);
    return MakeVersion(word >> 16, word >> 8, word);
}

/// None when the host cannot be asked.
std::optional<bool> AskWhetherLight(const CHostServices& host) {
    const auto isLightHost = FindHostProc(host.GetHostSuite<HelpSuite>(), &HelpSuite::isLightHost);
    return isLightHost ? std::optional{isLightHost() != 0} : std::nullopt;
}

bool IsLightLumetra(const CHostServices& host) {
    if (const std::optional<bool> answer = AskWhetherLight(host)) return *answer;
    const auto numbers = host.GetHostVersionNumbers();
    return numbers && numbers->front() == kLightProductNumber;
}

}  // namespace

Code CLumetraPlugin::GetHostKind() const {
    if (fHostKind == 0) fHostKind = IdentifyHost();
    return fHostKind;
}

std::uint32_t CLumetraPlugin::GetHostVersion() const {
    if (fHostVersion == 0) fHostVersion = ReadHostVersion();
    return fHostVersion;
}

bool CLumetraPlugin::IsLightHost() const {
    return std::ranges::find(kLightHosts, GetHostKind()) != std::end(kLightHosts);
}

Code CLumetraPlugin::IdentifyHost() const {
    switch (const Code signature = GetHostSignature()) {
        case kSignature_Lumetra: return IsLightLumetra(*this) ? kSignature_LumetraLight : signature;
        case kSignature_Lxqa: return ReadWord(*this, kProperty_LxqaKind, signature);
        case 0:
        case kSignature_Unknown: return AskWhetherLight(*this).value_or(false) ? kSignature_LumetraLight : signature;
        default: return signature;
    }
}

std::uint32_t CLumetraPlugin::ReadHostVersion() const {
    const Code kind = GetHostKind();
    if (kind == kSignature_Hvnt) return ReadWord(*this, kProperty_HvntVersion, kFirstHvntVersion);
    if (GetHostSignature() == kSignature_Lxqa) return ReadWord(*this, kProperty_LxqaVersion, kFirstVersion);
    if (kind == kSignature_Lumetra) return ReadLumetraVersion(*this, kLumetraGuess);
    if (kind == kSignature_LumetraLight) return ReadLumetraVersion(*this, kLightGuess);
    return kFirstVersion;
}

}  // namespace Orvix
