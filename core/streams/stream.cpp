#include "core/streams/stream.h"

#include "core/errors/exception.h"
#include "core/streams/container.h"

namespace Orvix {

CMemoryContainer CStream::ReadIntoContainer(std::size_t count) {
    // The count often comes from the data itself: a damaged one must not be allocated.
    ThrowEndOfDataUnless(count <= GetRemaining());

    CMemoryBlock bytes{count};
    Read(bytes.GetBytes());
    CMemoryContainer record{std::move(bytes)};
    record.SetByteOrder(fByteOrder);
    return record;
}

void CStream::WriteContainer(const CMemoryContainer& container) {
    Write(container.GetBytes());
}

void CStream::ThrowEndOfDataUnless(bool isInside) {
    if (isInside) return;
    throw CError{"$$$/Orvix/Container/Error/EndOfData=The end of data was reached while reading from a container."};
}

}  // namespace Orvix
