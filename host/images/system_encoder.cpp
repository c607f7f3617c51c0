/*
 * Encodes one frame into a file held in memory, through the system's imaging component, and
 * returns its bytes. The calls follow the order that the component demands: size, pixel format and
 * palette before the pixels, then the frame's commit before the encoder's. A failing step throws,
 * so no partial file is returned.
 */
#include "host/images/system_encoder.h"

#include "host/system/com.h"

namespace StandIn {
namespace {

void Check(HRESULT result) {
    if (FAILED(result)) throw Failure{"the system's imaging component cannot write the picture"};
}

}  // namespace

std::string EncodeWithSystem(const SystemFrame& frame) {
    // Declared first so that it is destroyed last, after the interface pointers below have
    // released their objects.
    const OleScope ole;
    ComPtr<IWICImagingFactory> factory;
    Check(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    ComPtr<IStream> stream;
    // TRUE leaves the memory to the stream, which frees it on its last release.
    Check(::CreateStreamOnHGlobal(nullptr, TRUE, &stream));
    ComPtr<IWICBitmapEncoder> encoder;
    Check(factory->CreateEncoder(frame.container, nullptr, &encoder));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));

    ComPtr<IWICBitmapFrameEncode> encoded;
    Check(encoder->CreateNewFrame(&encoded, nullptr));
    Check(encoded->Initialize(nullptr));
    Check(encoded->SetSize(static_cast<UINT>(frame.width), static_cast<UINT>(frame.height)));
    // The call overwrites its argument with the nearest format that the encoder supports and still
    // succeeds, so a copy goes in and is compared afterwards.
    GUID accepted = frame.pixelFormat;
    Check(encoded->SetPixelFormat(&accepted));
    if (accepted != frame.pixelFormat) throw Failure{"the system's imaging component would convert the picture"};
    // The interface takes the colours and the pixels as writable, though it only reads them.
    if (!frame.palette.empty()) {
        ComPtr<IWICPalette> palette;
        Check(factory->CreatePalette(&palette));
        Check(palette->InitializeCustom(const_cast<WICColor*>(frame.palette.data()),
                                        static_cast<UINT>(frame.palette.size())));
        Check(encoded->SetPalette(palette.Get()));
    }
    Check(encoded->WritePixels(static_cast<UINT>(frame.height), static_cast<UINT>(frame.stride),
                               static_cast<UINT>(frame.pixels.size()), const_cast<BYTE*>(frame.pixels.data())));
    Check(encoded->Commit());
    Check(encoder->Commit());

    STATSTG status{};
    Check(stream->Stat(&status, STATFLAG_NONAME));
    std::string file(status.cbSize.QuadPart, '\0');
    // Writing has moved the stream's position, and reading starts from wherever it stands.
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    Check(stream->Read(file.data(), static_cast<ULONG>(file.size()), nullptr));
    return file;
}

}  // namespace StandIn
