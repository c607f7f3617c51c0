/*
 * Asks the Windows Imaging Component to open the file and works out the size from the first
 * frame's width, height and pixel format alone, without copying a pixel. A step that fails while
 * the file is opened or described is recorded as a test failure and gives 0.
 */
#include "tests/host/decoded_bytes.h"

#include "host/system/com.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <climits>

namespace StandIn {

std::uint64_t CountDecodedBytes(std::string_view file) {
    const OleScope ole;
    ComPtr<IWICImagingFactory> factory;
    EXPECT_HRESULT_SUCCEEDED(
        ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    ComPtr<IWICStream> stream;
    EXPECT_HRESULT_SUCCEEDED(factory->CreateStream(&stream));
    EXPECT_HRESULT_SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())),
                                                          static_cast<DWORD>(file.size())));
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    GUID pixelFormat{};
    ComPtr<IWICComponentInfo> info;
    ComPtr<IWICPixelFormatInfo> formatInfo;
    UINT width = 0, height = 0, bits = 0;
    if (FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetPixelFormat(&pixelFormat)) ||
        FAILED(frame->GetSize(&width, &height)) || FAILED(factory->CreateComponentInfo(pixelFormat, &info)) ||
        FAILED(info.As(&formatInfo)) || FAILED(formatInfo->GetBitsPerPixel(&bits))) {
        ADD_FAILURE() << "the system's decoder does not open it";
        return 0;
    }
    constexpr std::uint64_t kWordBits = 32, kWordBytes = 4;
    // An 8-bit palette index is not below CHAR_BIT, so only its format tells it from 8-bit grey,
    // which stays at 8 bits.
    const bool isIndexed =
        pixelFormat == GUID_WICPixelFormat1bppIndexed || pixelFormat == GUID_WICPixelFormat2bppIndexed ||
        pixelFormat == GUID_WICPixelFormat4bppIndexed || pixelFormat == GUID_WICPixelFormat8bppIndexed;
    if (bits < CHAR_BIT || isIndexed) bits = kWordBits;
    // Rounds each row up to a whole word: 3 pixels of 24 bits are 72 bits, which take 3 words or
    // 12 bytes.
    return (std::uint64_t{width} * bits + kWordBits - 1) / kWordBits * kWordBytes * height;
}

}  // namespace StandIn
