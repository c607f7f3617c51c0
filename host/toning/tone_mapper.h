#pragma once

#include "core/host_interface/toning_suite.h"
#include "host/toning/camera_colour.h"
#include "host/toning/key_light.h"
#include "host/toning/shadow_floor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace StandIn {

/// Where the samples of one image lie: channel c of pixel (x, y) is
/// `channels[c][(y * width + x) * pixelStride]`, top row first, with no gap between rows.
/// Planar RGB has three planes and a stride of 1; interleaved RGB points at the first three samples with a
/// stride of 3; a grey image names its one plane three times. The memory stays the caller's.
template <class Sample>
struct ImageSamples {
    int width = 0;
    int height = 0;
    std::array<Sample*, 3> channels{};
    std::ptrdiff_t pixelStride = 1;

    static ImageSamples Planar(int width, int height, Sample* red, Sample* green, Sample* blue) {
        return {width, height, {red, green, blue}, 1};
    }
    static ImageSamples Interleaved(int width, int height, Sample* rgb) {
        return {width, height, {rgb, rgb + 1, rgb + 2}, 3};
    }
    static ImageSamples Grey(int width, int height, Sample* plane) { return {width, height, {plane, plane, plane}, 1}; }

    /// Rows `first` up to `last`, as an image of their own.
    ImageSamples GetRows(int first, int last) const {
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(first) * width * pixelStride;
        return {width, last - first, {channels[0] + offset, channels[1] + offset, channels[2] + offset}, pixelStride};
    }

    bool IsGrey() const { return channels[0] == channels[1] && channels[1] == channels[2]; }
    std::size_t GetPixelCount() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }
    Sample& At(std::size_t pixel, int channel) const { return channels[channel][pixel * pixelStride]; }
};

/// Linear radiances, as the merge produces them.
using RadianceSamples = ImageSamples<const float>;
/// Display levels from 0 to 255.
using Toned8Samples = ImageSamples<std::uint8_t>;
/// Display levels from 0 to 32768, as the host keeps 16-bit pictures.
using Toned16Samples = ImageSamples<std::uint16_t>;

/// A radiance image made ready to be brought into the range of a display with the method and settings of `params`: all
/// that looks at the whole image (its luminance, its base and their smoothing, the adaptation) is done once, on all
/// cores, as it is made, and its rows are then toned on demand. So a writer can tone each piece of rows on the thread
/// that writes it, and no whole toned picture need exist. Borrows the source, which must outlive it.
class PreparedToning {
public:
    /// `pixelScale`, `camera`, `floor` and `keyLight` as for ToneMap. Throws Failure when a channel of the source is
    /// missing.
    PreparedToning(const Lumetra::ToningParams& params, float pixelScale, const RadianceSamples& source,
                   const CameraColour& camera = {}, const std::optional<ShadowFloor>& floor = std::nullopt,
                   const std::optional<KeyLight>& keyLight = std::nullopt);
    PreparedToning(PreparedToning&&) noexcept;
    PreparedToning& operator=(PreparedToning&&) noexcept;
    ~PreparedToning();

    int GetWidth() const;
    int GetHeight() const;

    /// Tones rows `first` up to `last` of the image into `destination`, which is as wide as the image, as high as those
    /// rows, and begins with row `first`. A grey destination is given the luminance of a colour source. Works on the
    /// calling thread, and may be called from several at once. Throws Failure when the rows lie outside the image or
    /// the destination does not fit them.
    void ToneRows(int first, int last, const Toned8Samples& destination) const;
    void ToneRows(int first, int last, const Toned16Samples& destination) const;

private:
    struct Work;
    std::unique_ptr<const Work> fWork;
};

/// Brings a radiance image into the range of a display with the method and settings of `params`.
/// `pixelScale` is the side of the source against that of the image it stands for. A preview that tones a copy
/// reduced to a quarter of the side passes 0.25 and a record whose radius is reduced likewise, and then looks like
/// the full-size result reduced: the light smoothing of edge smoothness, which works at the scale of the image's
/// own pixels, follows the scale. Source and destination have the same size; a grey source gives a grey picture.
/// The methods that tone the luminance give each pixel the colour that the bracket's camera gives it at that tone,
/// as `camera` tells; by default the radiance's own. Their toe takes to black the tones below the bracket's `floor`
/// and keeps those above it; with none, the darkest half percent of a wide scene. Local adaptation shows the scene's
/// key the dimmer the dimmer the bracket's `keyLight` tells that it was; with none, by its lights alone. Throws
/// Failure when the two sizes differ or a channel is missing.
/// The same as PreparedToning and all its rows.
void ToneMap(const Lumetra::ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned8Samples& destination, const CameraColour& camera = {},
             const std::optional<ShadowFloor>& floor = std::nullopt,
             const std::optional<KeyLight>& keyLight = std::nullopt);
void ToneMap(const Lumetra::ToningParams& params, float pixelScale, const RadianceSamples& source,
             const Toned16Samples& destination, const CameraColour& camera = {},
             const std::optional<ShadowFloor>& floor = std::nullopt,
             const std::optional<KeyLight>& keyLight = std::nullopt);

}  // namespace StandIn
