#pragma once

#include "core/host_interface/text_suites.h"
#include "core/text/str.h"

#include <optional>

namespace Orvix {

class CHostRecords;

/// Translates localisable literals through whichever of the text suites the host has when this is made.
class CHostTranslator {
public:
    explicit CHostTranslator(const CHostRecords& host);

    std::optional<CStr> Translate(const CStr& literal) const;

private:
    std::optional<CStr> TranslateByWorvel(const CStr& literal) const;
    std::optional<CStr> TranslateByRapidpane(const CStr& literal) const;

    const CHostRecords& fHost;
    const Lumetra::WorvelSuite* fStrings;
    const Lumetra::WorvelDictionarySuite* fDictionary;
    const Lumetra::RapidpaneSuite3* fRapidpane;
};

}  // namespace Orvix
