#pragma once

#include "core/host_interface/types.h"
#include "core/platform/win32.h"

namespace Lumetra {

struct PaletteSuite {
    static constexpr char kName[] = "Lumetra Palette Suite";
    static constexpr std::int32_t kVersion = 1;

    /// Hides the host's palettes and bars, or shows them again.
    Proc<void(Boolean hidden)> setHidden{};
};
static_assert(offsetof(PaletteSuite, setHidden) == ProcOffset(0));

struct UIHooksSuite {
    static constexpr char kName[] = "Lumetra UIHooks Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;

    UnusedProc unused0[4]{};
    Proc<HWND()> getMainWindow{};
};
static_assert(offsetof(UIHooksSuite, getMainWindow) == ProcOffset(4));

struct HelpSuite {
    static constexpr char kName[] = "Lumetra Help Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 2;

    UnusedProc unused0[9]{};
    Proc<Boolean()> isLightHost{};
};
static_assert(offsetof(HelpSuite, isLightHost) == ProcOffset(9));

struct FeatureSuite {
    static constexpr char kName[] = "Lumetra Feature Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;

    Proc<Boolean(const char* name)> isAvailable{};
};
static_assert(offsetof(FeatureSuite, isAvailable) == ProcOffset(0));

/// Usage reporting. The texts are UTF-8, and the host copies them.
struct BeaconrySuite {
    static constexpr char kName[] = "Velmora Beaconry Suite";
    static constexpr std::int32_t kVersion = 1;

    Proc<void(const char* event)> report{};
    Proc<void(const char* event, const char* detail)> reportText{};
    Proc<void(const char* event, std::int32_t amount)> reportNumber{};
};
static_assert(offsetof(BeaconrySuite, report) == ProcOffset(0));
static_assert(offsetof(BeaconrySuite, reportText) == ProcOffset(1));
static_assert(offsetof(BeaconrySuite, reportNumber) == ProcOffset(2));

// The plug-in does not run without these two, but calls none of their procedures.

struct PluginsSuite {
    static constexpr char kName[] = "QJ Plug-ins Suite";
    static constexpr std::int32_t kVersion = 4;
};

struct ProgressSuite {
    static constexpr char kName[] = "Lumetra Progress Suite for Plug-ins";
    static constexpr std::int32_t kVersion = 1;
};

}  // namespace Lumetra
