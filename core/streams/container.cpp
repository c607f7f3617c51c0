#include "core/streams/container.h"

#include "core/errors/system_error.h"

#include <limits>

namespace Orvix {

void CContainer::SetLength(std::size_t length) {
    const std::size_t kept = std::min(length, GetLength());
    GetStorage().SetSize(length);
    std::ranges::fill(GetStorage().GetBytes().subspan(kept), std::byte{});
    fPosition = std::min(fPosition, kept);
}

void CContainer::SetPosition(std::size_t position) {
    ThrowEndOfDataUnless(position <= GetLength());
    fPosition = position;
}

void CContainer::SeekGrow(std::size_t position) {
    if (position > GetLength()) SetLength(position);
    fPosition = position;
}

void CContainer::Read(std::span<std::byte> buffer) {
    const std::span rest = GetBytes().subspan(GetPosition());
    SkipRead(buffer.size());
    MoveBytes(rest.data(), buffer.data(), buffer.size());
}

void CContainer::Write(std::span<const std::byte> bytes) {
    // Inserting rather than growing and copying, so that the bytes may be the container's own.
    const std::size_t position = GetPosition();
    const std::size_t overwritten = std::min(bytes.size(), GetRemaining());
    if (overwritten == bytes.size()) {
        MoveBytes(bytes.data(), GetStorage().GetData() + position, bytes.size());
    } else {
        GetStorage().InsertBytes(position, bytes);
        GetStorage().ShrinkBy(overwritten);
    }
    fPosition = position + bytes.size();
}

void CContainer::SkipRead(std::size_t count) {
    ThrowEndOfDataUnless(count <= GetRemaining());
    fPosition = GetPosition() + count;
}

void CContainer::Skip(std::size_t count) {
    ThrowErrorCodeIfFalse(count <= std::numeric_limits<std::size_t>::max() - GetPosition(), ERROR_OUTOFMEMORY);
    SeekGrow(GetPosition() + count);
}

void CContainer::ReadAt(std::span<std::byte> buffer, std::size_t position) {
    SetPosition(position);
    Read(buffer);
}

void CContainer::WriteAt(std::span<const std::byte> bytes, std::size_t position) {
    SeekGrow(position);
    Write(bytes);
}

}  // namespace Orvix
