/*
 * Checks the sides, then hands the rows to the PNG or the TIFF writer; the in-memory form takes
 * the same path with a sink that appends to a string.
 */
#include "host/images/encoder.h"

#include "host/images/picture.h"
#include "host/images/png_writer.h"
#include "host/images/tiff_writer.h"

namespace StandIn {

void WritePicture(const PictureRows& rows, ImageFileKind kind, const ByteSink& sink, const ProgressSink& progress) {
    // Comes before either writer, so sides out of range throw with nothing yet sent to the sink.
    rows.format.CheckSides();
    if (kind == ImageFileKind::Png) {
        WritePng(rows, sink, progress);
    } else {
        WriteTiff(rows, sink, progress);
    }
}

std::string EncodeImage(const Image& image, ImageFileKind kind) {
    std::string file;
    const Picture picture = Picture::FromImage(image);
    WritePicture(picture.GetRows(), kind, [&](std::string_view bytes) { file += bytes; });
    return file;
}

}  // namespace StandIn
