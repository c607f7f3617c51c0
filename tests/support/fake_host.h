#pragma once

#include "core/base/scope_exit.h"
#include "core/host_interface/filter_block.h"
#include "core/host_interface/properties.h"

#include <list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Orvix {

/// The least of a host: a parameter block with a basic suite, handles and properties. One at a time.
/// It fails the test when it dies with a handle that was not disposed of, or sees one disposed of while locked.
class FakeHost {
public:
    /// A number for a simple property, bytes for a complex one.
    using PropertyValue = std::variant<std::intptr_t, std::string>;

    FakeHost();
    ~FakeHost();

    /// The suite is borrowed.
    template <class Suite>
    void Offer(const Suite& suite) {
        fSuites[{Suite::kName, Suite::kVersion}] = &suite;
    }
    PropertyValue& operator[](const Lumetra::Property& property) {
        return fProperties[{property.signature, property.key}];
    }

    Lumetra::FilterBlock block;
    Lumetra::HandleProcs handleProcs;
    /// The names of the suites, in the order of the calls that succeeded.
    std::vector<std::string> acquired;
    std::vector<std::string> released;

private:
    struct HandleData {
        std::string bytes;
        bool isLocked = false;
    };

    static HandleData& GetData(Lumetra::Handle handle) { return *reinterpret_cast<HandleData*>(handle); }
    Lumetra::Handle MakeHandle(std::string bytes);
    void InstallBasicSuite();
    void InstallHandleProcs();
    void InstallPropertyProcs();

    ScopedValue<FakeHost*> fCurrent;
    Lumetra::BasicSuite fBasicSuite;
    Lumetra::PropertyProcs fPropertyProcs;
    std::map<std::pair<std::string, std::int32_t>, const void*> fSuites;
    std::map<std::pair<Lumetra::Code, Lumetra::Code>, PropertyValue> fProperties;
    std::list<HandleData> fHandles;
};

}  // namespace Orvix
