#pragma once

#include "engine/sources/merge_plugin.h"
#include "tests/engine/fake_suites.h"

#include <functional>
#include <string>
#include <vector>

namespace Project {

/// A plug-in object over a generated bracket: each layer is two stops darker than the one before, and has a source of
/// its name. The camera's response is x squared. It notes what the engine asks of it.
class FakePlugin final : public IMergePlugin {
public:
    struct Progress {
        ProgressStyle style;
        double done = 0;
        double total = 0;
        bool isOpen = true;
    };

    explicit FakePlugin(Orvix::IntPoint size, Lumetra::ImageFormat format = {3, 8}, int sourceCount = 3);

    /// What a layer holds at a place of the full image, between 0 and 1.
    double GetLevel(int layer, int channel, Orvix::IntPoint place) const;
    /// As the middle source sees it. Neighbouring rows differ by 8 percent or more.
    double GetRadiance(int channel, Orvix::IntPoint place) const;

    int GetSourceCount() const override { return static_cast<int>(sources.size()); }
    LXPiece& GetSource(int index) override { return sources.at(index); }
    double GetReferenceEV() const override { return sources.at(sources.size() / 2).GetExposureValue(); }
    Lumetra::ImageFormat GetImageFormat() const override { return format; }
    std::vector<Orvix::CStr> GetLayerNames() const override { return layerNames; }
    void FillScaledCopy(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) override;
    void FillBand(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) override;
    Lumetra::Handle GetStoredDescriptor() const override { return FakeSuites::Flatten(stored); }
    void SetTempPath(const Orvix::CStr& path) override { tempPath = path; }
    void ToneMap(const Lumetra::ToningParams& params, Orvix::IntPoint size, const RgbPlanes<const float>& radiance,
                 const RgbPlanes<std::uint8_t>& toned) override;
    Lumetra::ToningParams GetToningDefaults(Orvix::IntPoint size) override;
    bool LoadToningPreset(Lumetra::ToningParams& params, int index) override;
    bool SaveToningPreset(Lumetra::ToningParams& params) override;
    bool DeleteToningPreset(int index) override;
    void ShowAlert(const Orvix::CStr& title, const Orvix::CStr& message) override;
    std::unique_ptr<IProgressView> CreateProgressView(const Orvix::CStr& title, const Orvix::CStr& message,
                                                      ProgressStyle style) override;

    FakeSuites suites;
    Lumetra::ImageFormat format;
    std::vector<LXPiece> sources;
    std::vector<Orvix::CStr> layerNames;
    mutable FakeSuites::Record stored;
    std::vector<Lumetra::ToningParams> presets;
    /// The user cancels at this step of any progress.
    std::optional<double> cancelStep;
    /// Called before a band is filled.
    std::function<void(const Orvix::IntRect& bounds)> onBand;
    /// Where a layer sees each place of the full image, as where something moved. By default, at the place itself.
    std::function<Orvix::IntPoint(int layer, Orvix::IntPoint place)> seenAt;

    /// The layer of every read.
    std::vector<std::optional<int>> reads;
    Orvix::CStr tempPath;
    /// The messages, as the user sees them.
    std::vector<std::string> alerts;
    std::optional<Progress> progress;
    float tonedRadius = 0;
    RgbPlanes<const float> tonedFrom{};
    RgbPlanes<std::uint8_t> tonedInto{};

private:
    void Fill(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex, const Orvix::IntRect& area);

    Orvix::IntPoint fSize;
};

}  // namespace Project
