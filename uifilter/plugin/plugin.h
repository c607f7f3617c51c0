#pragma once

#include "core/host_link/lumetra_filter.h"
#include "engine/sources/merge_plugin.h"
#include "uifilter/plugin/run_suites.h"

#include <span>
#include <vector>

namespace Project {

class PActionDescriptor;

/// The side of the plug-in object that faces the host: it holds the suites and the source records, and gives the
/// engine the host's pixels and tone mapping. What the host refuses is thrown as a CLumetraError.
class PPlugin : public Orvix::CLumetraFilter, public IMergePlugin {
public:
    struct PresetNames {
        /// The built-in ones first.
        std::vector<Orvix::CStr> names;
        int builtInCount = 0;
    };

    Orvix::CStr GetProcessName() const override;
    /// Creates the folder when it is missing.
    Orvix::CDirectory GetAppDataFolder() const override;
    bool UsesUIFontFace() const override { return true; }

    // The command. There are no sources before Prepare.

    int GetSourceCount() const override { return static_cast<int>(fSources.size()); }
    LXPiece& GetSource(int index) override { return fSources[index]; }
    Lumetra::Handle GetStoredDescriptor() const override;

    // The host's pixels. A layer index may be one of the kLayer_ indexes too; kLayer_None erases the pixmap.

    Lumetra::ImageFormat GetImageFormat() const override { return {GetChannelCount(), GetBitsPerChannel()}; }
    std::vector<Orvix::CStr> GetLayerNames() const override;
    void FillScaledCopy(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) override;
    void FillBand(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) override;
    /// The reverse of FillBand.
    void WriteSourcePixels(Orvix::CBasicPixmap& pixmap, int layerIndex);

    // The host's tone mapping.

    void ToneMap(const Lumetra::ToningParams& params, Orvix::IntPoint size, const RgbPlanes<const float>& radiance,
                 const RgbPlanes<std::uint8_t>& toned) override;
    /// The host's defaults, turned to local adaptation with a radius that suits the size.
    Lumetra::ToningParams GetToningDefaults(Orvix::IntPoint size) override;
    bool LoadToningPreset(Lumetra::ToningParams& params, int index) override;
    bool SaveToningPreset(Lumetra::ToningParams& params) override;
    bool DeleteToningPreset(int index) override;
    PresetNames GetToningPresetNames() const;
    /// Lets the host drop what it remembers of earlier toning.
    void CallToningProc3() const;

protected:
    std::optional<MemoryShares> SplitHostMemory(std::uint32_t budget) const override;
    bool DoParameters() override;
    /// Acquires the suites and reads the source records.
    bool DoPrepare() override;
    void DoFinish() override { fSuites.Release(); }

    /// Does nothing while they are held.
    void AcquireSuites() { fSuites.Acquire(GetBasicSuite()); }
    std::span<LXPiece> GetSources() { return fSources; }
    PActionDescriptor OpenParameters() const;
    /// The host disposes of them, and of the parameters whose place they take.
    void StoreResults(const PActionDescriptor& results);

private:
    Lumetra::DescriptorParams& RequireDescriptorParams() const;

    PRunSuites fSuites;
    std::vector<LXPiece> fSources;
};

}  // namespace Project
