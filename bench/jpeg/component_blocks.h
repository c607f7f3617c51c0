#pragma once

#include "bench/jpeg/jpeg_tables.h"
#include "host/images/image.h"

#include <vector>

namespace StandIn {

/// Whether the colour differences keep every pixel (4:4:4), or one for each square of four (4:2:0), as most cameras
/// store them.
enum class JpegSampling { Full, Halved };

/// One component of a JPEG frame, brightness or a colour difference, as quantised blocks.
struct JpegComponent {
    int id = 0;
    JpegPlane plane = JpegPlane::Luma;
    /// Blocks across and down in one unit of the interleaved scans: 2 for a halved picture's brightness, else 1.
    int factor = 1;
    /// The component's own blocks across and down, the last ones past the picture's edge where the side is not a
    /// whole number of blocks: those that a scan of this component alone codes.
    int ownColumns = 0;
    int ownRows = 0;
    /// Blocks across and down in all the interleaved units, so at least the component's own.
    int columns = 0;
    int rows = 0;
    /// `columns` x `rows` blocks, in rows.
    std::vector<JpegBlock> blocks;

    const JpegBlock& GetBlock(int column, int row) const {
        return blocks[static_cast<std::size_t>(row) * columns + column];
    }
};

/// The quantised blocks of an 8-bit grey or RGB picture: one brightness component for grey, and for RGB brightness and
/// the two colour differences, converted as in the usual interchange format. Past the picture's edges the last pixels
/// are repeated. Each plane takes the steps of its kind.
/// Throws Failure for 16-bit pixels.
std::vector<JpegComponent> MakeJpegComponents(const Image& image, JpegSampling sampling, const JpegSteps& lumaSteps,
                                              const JpegSteps& chromaSteps);

}  // namespace StandIn
