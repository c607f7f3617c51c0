#include "host/images/encoder.h"

#include "host/images/decoder.h"
#include "host/system/com.h"

#include <wincodec.h>

#include <vector>

namespace StandIn {
namespace {

void Check(HRESULT result) {
    if (FAILED(result)) throw Failure{"the picture cannot be encoded; the system's imaging component failed"};
}

/// Interleaved, as the encoder takes them.
/// With blue first for 8-bit colour, which every encoder takes.
std::vector<std::byte> Interleave(const Image& image) {
    const ImageFormat& format = image.GetFormat();
    const int channelCount = format.GetChannelCount();
    const std::size_t sampleBytes = format.depth == Depth::Bits8 ? 1 : 2;
    std::vector<std::byte> pixels(image.GetIndex(0, format.height) * channelCount * sampleBytes);
    for (int channel = 0; channel < channelCount; ++channel) {
        image.VisitPlane(channel, [&](auto plane) {
            for (std::size_t pixel = 0; pixel < plane.size(); ++pixel) {
                const bool isReversed = channelCount == 3 && sampleBytes == 1;
                const std::size_t at = (pixel * channelCount + (isReversed ? 2 - channel : channel)) * sampleBytes;
                if (sampleBytes == 1) {
                    pixels[at] = static_cast<std::byte>(plane[pixel]);
                } else {
                    const auto level = static_cast<std::uint16_t>(
                        RescaleLevel(plane[pixel], GetWhiteLevel(Depth::Bits16), UINT16_MAX));
                    pixels[at] = static_cast<std::byte>(level & 0xFF);
                    pixels[at + 1] = static_cast<std::byte>(level >> 8);
                }
            }
        });
    }
    return pixels;
}

GUID GetPixelFormat(const ImageFormat& format) {
    if (format.colors == Colors::Gray)
        return format.depth == Depth::Bits8 ? GUID_WICPixelFormat8bppGray : GUID_WICPixelFormat16bppGray;
    return format.depth == Depth::Bits8 ? GUID_WICPixelFormat24bppBGR : GUID_WICPixelFormat48bppRGB;
}

std::string Encode(const ImageFormat& format, std::vector<std::byte> pixels, ImageFileKind kind);

/// Some encoders store a 16-bit sample of a PNG file in the wrong byte order. A one-pixel file, read back by the
/// decoder, which follows the file's order, tells.
bool SwapsDeepPng() {
    const ImageFormat format{1, 1, Colors::Gray, Depth::Bits16};
    const std::vector<std::byte> sample{std::byte{0x02}, std::byte{0x01}};
    return DecodeImage(Encode(format, sample, ImageFileKind::Png)).GetLevel(0, 0, 0) !=
           RescaleLevel(0x0102, UINT16_MAX, GetWhiteLevel(Depth::Bits16));
}

std::string Encode(const ImageFormat& format, std::vector<std::byte> pixels, ImageFileKind kind) {
    ComPtr<IWICImagingFactory> factory;
    Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    ComPtr<IStream> stream;
    Check(::CreateStreamOnHGlobal(nullptr, TRUE, &stream));

    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(kind == ImageFileKind::Png ? GUID_ContainerFormatPng : GUID_ContainerFormatTiff,
                                 nullptr, &encoder));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    Check(encoder->CreateNewFrame(&frame, &options));
    Check(frame->Initialize(options.Get()));
    Check(frame->SetSize(format.width, format.height));
    const GUID wanted = GetPixelFormat(format);
    GUID given = wanted;
    Check(frame->SetPixelFormat(&given));
    if (given != wanted) throw Failure{"the picture cannot be encoded at its depth"};

    const auto stride = static_cast<UINT>(pixels.size() / format.height);
    Check(frame->WritePixels(format.height, stride, static_cast<UINT>(pixels.size()),
                             reinterpret_cast<BYTE*>(pixels.data())));
    Check(frame->Commit());
    Check(encoder->Commit());

    HGLOBAL memory = nullptr;
    Check(::GetHGlobalFromStream(stream.Get(), &memory));
    STATSTG status{};
    Check(stream->Stat(&status, STATFLAG_NONAME));
    const auto* bytes = static_cast<const char*>(::GlobalLock(memory));
    std::string file{bytes, static_cast<std::size_t>(status.cbSize.QuadPart)};
    ::GlobalUnlock(memory);
    return file;
}

}  // namespace

std::string EncodeImage(const Image& image, ImageFileKind kind) {
    std::vector<std::byte> pixels = Interleave(image);
    if (image.GetFormat().depth == Depth::Bits16 && kind == ImageFileKind::Png) {
        static const bool kSwaps = SwapsDeepPng();
        for (std::size_t i = 0; kSwaps && i + 1 < pixels.size(); i += 2)
            std::swap(pixels[i], pixels[i + 1]);
    }
    return Encode(image.GetFormat(), std::move(pixels), kind);
}

}  // namespace StandIn
