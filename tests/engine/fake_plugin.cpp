/*
 * Generates a bracket of exposures from a formula and records what the engine does with it.
 * Radiance depends on place and channel; a layer's level is that radiance shifted by its stops,
 * clipped and passed through the camera's curve, and the fill methods turn levels into samples.
 * Progress, alerts, presets and tone mapping calls are kept in public fields, which tests read
 * afterwards or set beforehand to provoke a cancel or a failure.
 */
#include "tests/engine/fake_plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Project {

using namespace Orvix;
using Lumetra::ToningParams;

namespace {

class FakeProgressView final : public IProgressView {
public:
    explicit FakeProgressView(FakePlugin& plugin) : fPlugin(plugin) {}
    // The progress record belongs to the plug-in, so tests can still read it after the view is
    // gone.
    ~FakeProgressView() override { fPlugin.progress->isOpen = false; }

    void Step(double done, double total) override {
        fPlugin.progress->done = done;
        fPlugin.progress->total = total;
    }
    // False asks the engine to cancel. The comparison is exact, so a step that is jumped over does
    // not cancel; without a cancelStep the two always differ.
    bool Poll() override { return fPlugin.cancelStep != fPlugin.progress->done; }

private:
    FakePlugin& fPlugin;
};

}  // namespace

FakePlugin::FakePlugin(IntPoint size, Lumetra::ImageFormat format, int sourceCount) : format(format), fSize(size) {
    for (int index = 0; index < sourceCount; ++index) {
        const std::string name = "shot" + std::to_string(index);
        layerNames.push_back(name.c_str());
        LXPiece& source = sources.emplace_back();
        source.ParseRecord("fWidth\t" + std::to_string(size.x) + "\tfHeight\t" + std::to_string(size.y) + "\tfName\t" +
                           name + "\tfCameraID\tBox\tfISOValue\t128\t");
        // 1, 1/4, 1/16 and so on: two stops from one source to the next.
        source.SetExposure(std::exp2(-2 * index));
    }
}

double FakePlugin::GetRadiance(int channel, IntPoint place) const {
    // Rises from 1/32 at the left edge to almost 1 at the right. The row factor cycles through 11
    // values from 1 to 1.25, and channels 0 to 2 are scaled by 1, 0.8 and 0.6.
    return std::exp2(5.0 * place.x / fSize.x - 5) * (1 + 0.025 * (place.y * 4 % 11)) * (1 - 0.2 * channel);
}

double FakePlugin::GetLevel(int layer, int channel, IntPoint place) const {
    // NOLINTNEXTLINE(bugprone-integer-division): the middle layer, counted in whole layers.
    const double stops = 2 * (GetSourceCount() / 2 - layer);
    const IntPoint seen = seenAt ? seenAt(layer, place) : place;
    // The root undoes the camera's x squared. Radiance 0.5 in layer 0 of three gains 2 stops,
    // reaches 2 and clips to 1; in layer 2 it falls to 0.125 and gives 0.354.
    return std::sqrt(std::min(1.0, GetRadiance(channel, seen) * std::exp2(stops)));
}

void FakePlugin::FillScaledCopy(CBasicPixmap& pixmap, std::optional<int> layerIndex) {
    Fill(pixmap, layerIndex, IntRect::At({}, fSize));
}

void FakePlugin::FillBand(CBasicPixmap& pixmap, std::optional<int> layerIndex) {
    // Comes before the read is recorded, so a throwing onBand leaves no entry in reads.
    if (onBand) onBand(pixmap.GetBounds());
    Fill(pixmap, layerIndex, pixmap.GetBounds());
}

void FakePlugin::Fill(CBasicPixmap& pixmap, std::optional<int> layerIndex, const IntRect& area) {
    reads.push_back(layerIndex);
    for (int channel = 0; channel < format.channelCount; ++channel) {
        for (int y = 0; y < pixmap.GetHeight(); ++y) {
            for (int x = 0; x < pixmap.GetWidth(); ++x) {
                // Takes the nearest lower place. A 1280 wide copy of 2560 columns reads column 6
                // for x 3; a band has its area's size, so x stays as it is.
                const IntPoint offset{x * area.GetWidth() / pixmap.GetWidth(),
                                      y * area.GetHeight() / pixmap.GetHeight()};
                const double level = GetLevel(layerIndex.value_or(0), channel, area.GetTopLeft() + offset);
                if (pixmap.GetBitsPerSample() == 8) {
                    // Full level would give 256, which does not fit in a byte.
                    pixmap.GetRow<std::uint8_t>(channel, y)[x] = std::min(255.0, level * 256);
                } else {
                    // Full level is 32768 here, which fits in 16 bits without a cap.
                    pixmap.GetRow<std::uint16_t>(channel, y)[x] = level * 32768;
                }
            }
        }
    }
}

void FakePlugin::ToneMap(const ToningParams& params, IntPoint, const RgbPlanes<const float>& radiance,
                         const RgbPlanes<std::uint8_t>& toned) {
    tonedRadius = params.radius;
    tonedFrom = radiance;
    tonedInto = toned;
}

ToningParams FakePlugin::GetToningDefaults(IntPoint size) {
    return {.radius = static_cast<float>(size.x)};
}

bool FakePlugin::LoadToningPreset(ToningParams& params, int index) {
    if (index >= std::ssize(presets)) return false;
    params = presets.at(index);
    return true;
}

bool FakePlugin::SaveToningPreset(ToningParams& params) {
    // The index is the preset's place in the vector, from 0, and the caller's record gets it too.
    params.presetIndex = static_cast<int>(presets.size());
    presets.push_back(params);
    return true;
}

bool FakePlugin::DeleteToningPreset(int index) {
    return std::erase_if(presets, [=](const ToningParams& preset) { return preset.presetIndex == index; }) != 0;
}

void FakePlugin::ShowAlert(const CStr& title, const CStr& message) {
    EXPECT_EQ(title.Localized(), "Tonefuse");
    alerts.emplace_back(message.Localized().GetBytes());
}

std::unique_ptr<IProgressView> FakePlugin::CreateProgressView(const CStr&, const CStr&, ProgressStyle style) {
    progress = Progress{style};
    return std::make_unique<FakeProgressView>(*this);
}

}  // namespace Project
