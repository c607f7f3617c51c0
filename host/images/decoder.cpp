#include "host/images/decoder.h"

#include "host/images/exif.h"
#include "host/images/jpeg/buffered_jpeg_start.h"
#include "host/images/jpeg/jpeg_entropy_data.h"
#include "host/images/jpeg/jpeg_segments.h"
#include "host/images/png_image_data.h"
#include "host/images/tiff_gray_alpha.h"
#include "host/system/byte_count.h"
#include "host/system/com.h"
#include "host/system/memory_status.h"

#include <wincodec.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <memory>
#include <type_traits>

namespace StandIn {
namespace {

using namespace std::string_view_literals;

constexpr int kRowsPerBand = 64;

enum class ByteOrder { Native, Swapped };
enum class Order { Rgb, Bgr };
/// Whether the pixels are taken as the decoder has them, or after a conversion to kConvertedFormat.
enum class Route { Direct, Converted };

/// How the decoded pixels of one format are interleaved.
struct Layout {
    const GUID& format;
    Colors colors;
    Depth depth;
    int samplesPerPixel;
    Order order = Order::Rgb;
    Route route = Route::Direct;
};

constexpr const GUID& kConvertedFormat = GUID_WICPixelFormat32bppBGRA;

constexpr Layout Converted(const GUID& format, Colors colors) {
    return {format, colors, Depth::Bits8, 4, Order::Bgr, Route::Converted};
}

constexpr Layout kLayouts[] = {
    {GUID_WICPixelFormat8bppGray, Colors::Gray, Depth::Bits8, 1},
    {GUID_WICPixelFormat16bppGray, Colors::Gray, Depth::Bits16, 1},
    {GUID_WICPixelFormat24bppRGB, Colors::Rgb, Depth::Bits8, 3},
    {GUID_WICPixelFormat24bppBGR, Colors::Rgb, Depth::Bits8, 3, Order::Bgr},
    {GUID_WICPixelFormat32bppBGR, Colors::Rgb, Depth::Bits8, 4, Order::Bgr},
    {GUID_WICPixelFormat32bppBGRA, Colors::Rgb, Depth::Bits8, 4, Order::Bgr},
    {GUID_WICPixelFormat32bppRGBA, Colors::Rgb, Depth::Bits8, 4},
    {GUID_WICPixelFormat48bppRGB, Colors::Rgb, Depth::Bits16, 3},
    {GUID_WICPixelFormat64bppRGBA, Colors::Rgb, Depth::Bits16, 4},
    {GUID_WICPixelFormat64bppPRGBA, Colors::Rgb, Depth::Bits16, 4},
    Converted(GUID_WICPixelFormatBlackWhite, Colors::Gray),
    Converted(GUID_WICPixelFormat2bppGray, Colors::Gray),
    Converted(GUID_WICPixelFormat4bppGray, Colors::Gray),
    Converted(GUID_WICPixelFormat1bppIndexed, Colors::Rgb),
    Converted(GUID_WICPixelFormat2bppIndexed, Colors::Rgb),
    Converted(GUID_WICPixelFormat4bppIndexed, Colors::Rgb),
    Converted(GUID_WICPixelFormat8bppIndexed, Colors::Rgb),
    Converted(GUID_WICPixelFormat32bppPBGRA, Colors::Rgb),
};

/// The system's decoders answer a want of memory in more than one way.
constexpr HRESULT kOutOfMemoryResults[] = {E_OUTOFMEMORY, HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY),
                                           STG_E_INSUFFICIENTMEMORY};

void Check(HRESULT result) {
    if (std::ranges::find(kOutOfMemoryResults, result) != std::end(kOutOfMemoryResults)) throw std::bad_alloc{};
    if (FAILED(result)) ThrowUndecodable();
}

const Layout& FindLayout(IWICBitmapSource& source) {
    GUID format{};
    Check(source.GetPixelFormat(&format));
    for (const Layout& layout : kLayouts) {
        if (layout.format == format) return layout;
    }
    ThrowNoCameraLevels();
}

ComPtr<IWICBitmapSource> OpenFirstFrame(IWICImagingFactory& factory, std::string_view file) {
    if (file.empty() || file.size() > MAXDWORD) ThrowUndecodable();

    ComPtr<IWICStream> stream;
    Check(factory.CreateStream(&stream));
    // The stream is only read.
    Check(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())),
                                       static_cast<DWORD>(file.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    {
        const BufferedJpegStart start{file, *stream.Get()};
        Check(factory.CreateDecoderFromStream(&start.GetStream(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    }
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, &frame));
    return frame.Get();
}

ComPtr<IWICBitmapSource> Convert(IWICBitmapSource& source) {
    ComPtr<IWICBitmapSource> converted;
    Check(::WICConvertBitmapSource(kConvertedFormat, &source, &converted));
    return converted;
}

/// Some versions of Wine swap the bytes of a big-endian TIFF file's 16-bit samples once too often.
bool SwapsBigEndianTiff(IWICImagingFactory& factory) {
    constexpr auto kOneGrayPixel =
        "MM\0*\0\0\0\x0A"               // the header
        "\0\1"                          // the level 1
        "\0\6"                          // six fields:
        "\1\x00\0\3\0\0\0\1\0\x01\0\0"  // the width
        "\1\x01\0\3\0\0\0\1\0\x01\0\0"  // the height
        "\1\x02\0\3\0\0\0\1\0\x10\0\0"  // the bits
        "\1\x06\0\3\0\0\0\1\0\x01\0\0"  // 0 is black
        "\1\x11\0\3\0\0\0\1\0\x08\0\0"  // the pixel's offset
        "\1\x17\0\3\0\0\0\1\0\x02\0\0"  // and its size
        "\0\0\0\0"sv;
    std::uint16_t level = 0;
    const ComPtr<IWICBitmapSource> source = OpenFirstFrame(factory, kOneGrayPixel);
    Check(source->CopyPixels(nullptr, sizeof level, sizeof level, reinterpret_cast<BYTE*>(&level)));
    return level != 1;
}

/// Files use the whole range of a 16-bit sample, the document a little over half.
void ConvertToDocumentLevels(Image& image, ByteOrder order) {
    for (int channel = 0; channel < image.GetFormat().GetChannelCount(); ++channel) {
        image.VisitPlane(channel, [order]<class Sample>(std::span<Sample> plane) {
            for (Sample& sample : plane) {
                const Sample level = order == ByteOrder::Swapped ? std::rotl(sample, CHAR_BIT) : sample;
                sample = static_cast<Sample>(RescaleLevel(level, UINT16_MAX, GetWhiteLevel(Depth::Bits16)));
            }
        });
    }
}

/// Copies the band's pixels into `interleaved`, which holds them, and spreads them over the image's planes.
template <class Sample>
void CopyBand(IWICBitmapSource& source, const Layout& layout, const WICRect& band, Sample* interleaved, Image& image) {
    const std::size_t pixelCount = image.GetIndex(0, band.Height);
    const std::size_t step = layout.samplesPerPixel;
    const auto rowBytes = static_cast<UINT>(band.Width * step * sizeof(Sample));
    Check(source.CopyPixels(&band, rowBytes, rowBytes * band.Height, reinterpret_cast<BYTE*>(interleaved)));

    const int channelCount = image.GetFormat().GetChannelCount();
    std::array<Sample*, 3> planes{};
    for (int channel = 0; channel < channelCount; ++channel) {
        const int plane = layout.order == Order::Bgr ? channelCount - 1 - channel : channel;
        image.VisitPlane(plane, [&, first = image.GetIndex(0, band.Y)]<class Stored>(std::span<Stored> samples) {
            if constexpr (std::is_same_v<Stored, Sample>) planes[channel] = samples.data() + first;
        });
    }
    // One pass over the band, which stays in the cache, for all the planes.
    if (channelCount == 1) {
        for (std::size_t i = 0; i < pixelCount; ++i)
            planes[0][i] = interleaved[i * step];
        return;
    }
    for (std::size_t i = 0; i < pixelCount; ++i) {
        const Sample* const pixel = interleaved + i * step;
        planes[0][i] = pixel[0];
        planes[1][i] = pixel[1];
        planes[2][i] = pixel[2];
    }
}

/// Decodes a picture whose header has been read.
Image Decode(std::string_view file, const ImageFormat& expected) {
    const OleScope ole;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)))) {
        throw Failure{"the Windows Imaging Component is missing; repair the system"};
    }

    ComPtr<IWICBitmapSource> source = OpenFirstFrame(*factory.Get(), file);
    const Layout& layout = FindLayout(*source.Get());
    if (layout.route == Route::Converted) source = Convert(*source.Get());

    UINT width = 0;
    UINT height = 0;
    Check(source->GetSize(&width, &height));
    // A grey file with alpha or a colour key comes as colours with alpha, whose first sample is the grey.
    const Colors colors = expected.colors == Colors::Gray ? Colors::Gray : layout.colors;
    const ImageFormat format{static_cast<int>(width), static_cast<int>(height), colors, layout.depth};
    // The sides must be those that the header promised, for which the memory was weighed.
    if (format.width != expected.width || format.height != expected.height) ThrowUndecodable();
    Image image{format, Image::Fill::Unset};

    const auto copyBands = [&]<class Sample>(Sample) {
        const std::size_t bandSamples = static_cast<std::size_t>(format.width) * kRowsPerBand * layout.samplesPerPixel;
        const std::unique_ptr<Sample[]> interleaved = std::make_unique_for_overwrite<Sample[]>(bandSamples);
        for (int top = 0; top < format.height; top += kRowsPerBand) {
            CopyBand(*source.Get(), layout, {0, top, format.width, std::min(kRowsPerBand, format.height - top)},
                     interleaved.get(), image);
        }
    };
    if (layout.depth == Depth::Bits8) {
        copyBands(std::uint8_t{});
    } else {
        copyBands(std::uint16_t{});
    }
    if (layout.depth == Depth::Bits16) {
        const bool isSwapped = file.starts_with(kBigEndianTiffStart) && SwapsBigEndianTiff(*factory.Get());
        ConvertToDocumentLevels(image, isSwapped ? ByteOrder::Swapped : ByteOrder::Native);
    }
    return image;
}

}  // namespace

std::string DescribeSize(const ImageHeader& header) {
    return std::to_string(header.format.width) + " x " + std::to_string(header.format.height) + " pixels, " +
           FormatGigabytes(header.decodedSize);
}

void CheckDecodable(const ImageHeader& header) {
    if (header.decodedSize > kMaxDecodedSize)
        throw Failure{"it is " + DescribeSize(header) + ": too large to merge here; use smaller images"};
}

Image DecodeImage(std::string_view file) {
    const ImageHeader header = ReadImageHeader(file);
    CheckDecodable(header);
    if (file.starts_with(kPngStart)) CheckPngImageData(file);
    if (file.starts_with(kJpegStart)) CheckJpegEntropyData(file);
    try {
        if (std::optional<Image> image = DecodeDeepGrayAlphaTiff(file)) return std::move(*image);
        return Decode(file, header.format);
    } catch (const Failure&) {
        // A decoder that runs out of memory may say no more than that it failed.
        if (header.decodedSize > GetAvailableMemory()) throw std::bad_alloc{};
        throw;
    }
}

}  // namespace StandIn
