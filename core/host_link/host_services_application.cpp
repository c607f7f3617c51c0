/*
 * Reaches the application around the plug-in: its main window, feature switches, usage reports and
 * drawing code. The suite calls go through CallHost, so a missing suite gives null, false or no
 * report. Drawing uses the display procedure of the parameter block and remembers across calls
 * whether the host refused a newer record.
 */
#include "core/host_link/host_services.h"

namespace Orvix {

using Lumetra::BeaconrySuite;
using Lumetra::PixelRecord;

namespace {

/// Set by the first refusal, so that the host is not asked in vain for every tile.
bool gHostNeedsBaseVersion = false;

}  // namespace

HWND CHostServices::GetHostMainWindow() const {
    const Lumetra::PlatformData* platformData = GetPlatformData();
    // The platform data wins; the suite is asked only when it is missing or names no window.
    if (platformData && platformData->mainWindow) return platformData->mainWindow;
    try {
        return CallHost(GetHostSuite<Lumetra::UIHooksSuite>(), &Lumetra::UIHooksSuite::getMainWindow);
    } catch (...) {
        // The alert that would report this failure needs the main window itself.
        return nullptr;
    }
}

bool CHostServices::IsFeatureAvailable(const char* name) const {
    return CallHost(GetHostSuite<Lumetra::FeatureSuite>(), &Lumetra::FeatureSuite::isAvailable, name) != 0;
}

void CHostServices::ReportUsageA(const char* event) const {
    CallHost(GetHostSuite<BeaconrySuite>(), &BeaconrySuite::report, event);
}

void CHostServices::ReportUsageB(const char* event, const char* detail) const {
    CallHost(GetHostSuite<BeaconrySuite>(), &BeaconrySuite::reportText, event, detail);
}

void CHostServices::ReportUsageC(const char* event, std::int32_t amount) const {
    CallHost(GetHostSuite<BeaconrySuite>(), &BeaconrySuite::reportNumber, event, amount);
}

void CHostServices::DisplayPixels(const PixelRecord& pixels, const Lumetra::Rect32& area, HDC dc) const {
    const Lumetra::DisplayProc display = GetDisplayProc();
    // Without the procedure the context is left as it was; otherwise it keeps the colours and
    // raster mode set below.
    if (!display) return;

    ::SetBkColor(dc, PALETTERGB(0, 0, 0));
    ::SetTextColor(dc, PALETTERGB(255, 255, 255));
    ::SetROP2(dc, R2_COPYPEN);

    // A record already at the base version skips this attempt, so its failure never sets the flag.
    if (pixels.version > PixelRecord::kBaseVersion && !gHostNeedsBaseVersion) {
        if (display(&pixels, &area, {}, dc) == Lumetra::kResult_NoError) return;
        gHostNeedsBaseVersion = true;
    }
    // The caller's record is const, so a copy carries the lower version.
    PixelRecord basePixels = pixels;
    basePixels.version = PixelRecord::kBaseVersion;
    display(&basePixels, &area, {}, dc);
}

}  // namespace Orvix
