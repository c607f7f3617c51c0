#pragma once

#include "core/host_interface/image_mode.h"
#include "core/host_interface/toning_suite.h"
#include "engine/progress/progress_view.h"
#include "engine/sources/piece.h"
#include "engine/sources/rgb_planes.h"
#include "imaging/pixmaps/memory_pixmap.h"

#include <climits>
#include <memory>
#include <optional>
#include <vector>

namespace Project {

template <class Sample>
inline constexpr int kBitsOf = sizeof(Sample) * CHAR_BIT;

/// One pixmap for each source, in the order of the records.
using SourcePixmaps = std::vector<std::unique_ptr<Orvix::CMemoryPixmap>>;

/// All that the engine knows of the plug-in object, and through it of the host's document and of the user.
/// What the host refuses is thrown as a CLumetraError.
class IMergePlugin : public IProgressViewFactory {
public:
    // The sources, which are sorted brightest first before anything is computed.

    virtual int GetSourceCount() const = 0;
    virtual LXPiece& GetSource(int index) = 0;
    /// The exposure value at which radiance is measured.
    virtual double GetReferenceEV() const = 0;
    Orvix::IntPoint GetSourceSize(int index);
    float GetRelativeEV(int index);

    // The host's document.

    virtual Lumetra::ImageFormat GetImageFormat() const = 0;
    virtual std::vector<Orvix::CStr> GetLayerNames() const = 0;
    /// With a plane for each colour channel, and a spare one that nothing reads or writes.
    std::unique_ptr<Orvix::CMemoryPixmap> NewSourcePixmap(Orvix::IntPoint size, int bitsPerSample) const;

    // Both fill the colour planes, at the pixmap's depth. Without a layer index they read the merged composite.

    /// The whole layer, scaled to the pixmap's size.
    virtual void FillScaledCopy(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) = 0;
    /// Pixel for pixel, what lies in the pixmap's bounds, counted from the layer's top left.
    virtual void FillBand(Orvix::CBasicPixmap& pixmap, std::optional<int> layerIndex) = 0;

    // The command.

    /// The flattened descriptor of its parameters, which stays the host's.
    virtual Lumetra::Handle GetStoredDescriptor() const = 0;
    /// Names the complete result file; empty while there is none.
    virtual void SetTempPath(const Orvix::CStr& path) = 0;

    // The host's tone mapping. The preset operations answer whether they succeeded.

    /// The planes have no gaps between their rows.
    virtual void ToneMap(const Lumetra::ToningParams& params, Orvix::IntPoint size,
                         const RgbPlanes<const float>& radiance, const RgbPlanes<std::uint8_t>& toned) = 0;
    virtual Lumetra::ToningParams GetToningDefaults(Orvix::IntPoint size) = 0;
    virtual bool LoadToningPreset(Lumetra::ToningParams& params, int index) = 0;
    virtual bool SaveToningPreset(Lumetra::ToningParams& params) = 0;
    virtual bool DeleteToningPreset(int index) = 0;

    /// Returns when the user has seen it. The texts may be localisable literals.
    virtual void ShowAlert(const Orvix::CStr& title, const Orvix::CStr& message) = 0;

protected:
    ~IMergePlugin() = default;
};

}  // namespace Project
