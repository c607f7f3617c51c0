#include "host/images/encoder.h"

#include "host/images/png_writer.h"
#include "host/images/tiff_writer.h"

namespace StandIn {

void WritePicture(const Picture& picture, ImageFileKind kind, const ByteSink& sink, const ProgressSink& progress) {
    if (kind == ImageFileKind::Png) {
        WritePng(picture, sink, progress);
    } else {
        WriteTiff(picture, sink, progress);
    }
}

std::string EncodeImage(const Image& image, ImageFileKind kind) {
    std::string file;
    WritePicture(Picture::FromImage(image), kind, [&](std::string_view bytes) { file += bytes; });
    return file;
}

}  // namespace StandIn
