#include "core/errors/host_error.h"

namespace Orvix {
namespace {

constexpr struct {
    HostResult code;
    const char* text;
} kExplanations[] = {
    {kHost_UserCanceled, "$$$/Orvix/LumetraError/userCanceledErr=The operation was canceled."},
    {kHost_FreedBlock, "$$$/Orvix/LumetraError/memWZErr=An attempt was made to operate on a free memory block."},
    {kHost_NullHandle, "$$$/Orvix/LumetraError/nilHandleErr=An attempt was made to use a NULL handle."},
    {kHost_OutOfMemory, "$$$/Orvix/LumetraError/memFullErr=There is not enough memory."},
    {kHost_BadParameter, "$$$/Orvix/LumetraError/paramErr=There is an error in the parameter list."},
    {kHost_VolumeLocked, "$$$/Orvix/LumetraError/vLckdErr=The disk volume is locked."},
    {kHost_FileLocked, "$$$/Orvix/LumetraError/fLckdErr=The file is locked."},
    {kHost_FileNotFound, "$$$/Orvix/LumetraError/fnfErr=The file or directory could not be found."},
    {kHost_EndOfData, "$$$/Orvix/LumetraError/eofErr=The end of the data was prematurely reached."},
    {kHost_IOError, "$$$/Orvix/LumetraError/ioErr=A file system error has occurred."},
    {kHost_DiskFull, "$$$/Orvix/LumetraError/dskFulErr=The disk is full."},
    {kHost_OpenFailed, "$$$/Orvix/LumetraError/openErr=The requested read or write permission is not allowed."},
    {kHost_WriteFailed, "$$$/Orvix/LumetraError/writErr=The data could not be written."},
    {kHost_ReadFailed, "$$$/Orvix/LumetraError/readErr=The data could not be read."},
};

}  // namespace

CStr CLumetraError::GetExplanation() const {
    for (const auto& [code, text] : kExplanations) {
        if (code == fCode) return text;
    }
    return "$$$/Orvix/LumetraError/Unknown=An unknown host error has occurred.";
}

}  // namespace Orvix
