/*
 * Asks the host to translate a literal, through the Worvel suites or else the Rapidpane suite. The
 * constructor fetches the suites once and Translate picks the route. None means that a procedure
 * is missing or a call failed, while an empty CStr is an answer. Both routes hand their text to
 * WithoutTerminator, because the lengths they get count the terminator.
 */
#include "core/host_link/host_translator.h"

#include "core/base/scope_exit.h"
#include "core/host_link/host_records.h"

#include <algorithm>
#include <array>
#include <string>

namespace Orvix {

using Lumetra::RapidpaneSuite3;
using Lumetra::WorvelDictionarySuite;
using Lumetra::WorvelSuite;

namespace {

// The most that the single length byte in front of the text can tell.
constexpr std::size_t kMaxRapidpaneLiteral = 255;
constexpr std::int32_t kMaxRapidpaneTranslation = 4096;

CStr WithoutTerminator(std::wstring units) {
    if (!units.empty()) units.pop_back();
    return CStr::CStrFromStdWString(units);
}

}  // namespace

// Keeps pointers to suites that the host object's cache holds, so it must not outlive `host`.
CHostTranslator::CHostTranslator(const CHostRecords& host)
    : fHost(host),
      fStrings(host.GetHostSuite<WorvelSuite>()),
      fDictionary(host.GetHostSuite<WorvelDictionarySuite>()),
      fRapidpane(host.GetHostSuite<RapidpaneSuite3>()) {}

std::optional<CStr> CHostTranslator::Translate(const CStr& literal) const {
    // The suites alone decide: a failed Worvel call does not fall back to Rapidpane.
    return fStrings && fDictionary ? TranslateByWorvel(literal) : TranslateByRapidpane(literal);
}

std::optional<CStr> CHostTranslator::TranslateByWorvel(const CStr& literal) const {
    // Tested before translating, so that a string once received can be released; the direct calls
    // below rely on it too.
    if (!HasHostProcs(fStrings, &WorvelSuite::release, &WorvelSuite::getLength, &WorvelSuite::exportText)) {
        return std::nullopt;
    }
    Lumetra::WorvelString translation = nullptr;
    const std::string bytes{literal.GetBytes()};
    if (!TryHost(fDictionary, &WorvelDictionarySuite::translate, fHost.GetPluginRef(), bytes.c_str(), &translation)) {
        return std::nullopt;
    }
    const ScopeExit release{[&] { fStrings->release(translation); }};

    const std::uint32_t length = fStrings->getLength(translation);
    // At most the terminator. A length of 6 goes on and gives 5 units.
    if (length <= 1) return CStr{};
    std::wstring units(length, L'\0');
    if (!TryHost(fStrings, &WorvelSuite::exportText, translation, units.data(), length)) return std::nullopt;
    return WithoutTerminator(std::move(units));
}

std::optional<CStr> CHostTranslator::TranslateByRapidpane(const CStr& literal) const {
    const auto localize = FindHostProc(fRapidpane, &RapidpaneSuite3::localize);
    if (!localize) return std::nullopt;

    const std::string_view bytes = literal.GetBytes().substr(0, kMaxRapidpaneLiteral);
    // The length goes first: "Open" becomes 4, 'O', 'p', 'e', 'n'. A literal of 300 bytes has been
    // cut to 255.
    std::array<std::uint8_t, 1 + kMaxRapidpaneLiteral> counted{static_cast<std::uint8_t>(bytes.size())};
    std::ranges::copy(bytes, counted.begin() + 1);

    std::wstring units(kMaxRapidpaneTranslation, L'\0');
    const std::int32_t length = localize(counted.data(), units.data(), kMaxRapidpaneTranslation);
    // A negative answer counts as 0 and gives an empty text; one above the capacity cannot make
    // the string grow.
    units.resize(std::clamp(length, 0, kMaxRapidpaneTranslation));
    return WithoutTerminator(std::move(units));
}

}  // namespace Orvix
