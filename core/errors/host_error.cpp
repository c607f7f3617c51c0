#include "core/errors/host_error.h"

namespace Orvix {
namespace {

constexpr struct {
    Lumetra::Result code;
    const char* text;
} kExplanations[] = {
    {Lumetra::kResult_UserCanceled, "$$$/Orvix/LumetraError/userCanceledErr=The operation was canceled."},
    {Lumetra::kResult_FreedBlock,
     "$$$/Orvix/LumetraError/memWZErr=An attempt was made to operate on a free memory block."},
    {Lumetra::kResult_NullHandle, "$$$/Orvix/LumetraError/nilHandleErr=An attempt was made to use a NULL handle."},
    {Lumetra::kResult_OutOfMemory, "$$$/Orvix/LumetraError/memFullErr=There is not enough memory."},
    {Lumetra::kResult_BadParameter, "$$$/Orvix/LumetraError/paramErr=There is an error in the parameter list."},
    {Lumetra::kResult_VolumeLocked, "$$$/Orvix/LumetraError/vLckdErr=The disk volume is locked."},
    {Lumetra::kResult_FileLocked, "$$$/Orvix/LumetraError/fLckdErr=The file is locked."},
    {Lumetra::kResult_FileNotFound, "$$$/Orvix/LumetraError/fnfErr=The file or directory could not be found."},
    {Lumetra::kResult_EndOfData, "$$$/Orvix/LumetraError/eofErr=The end of the data was prematurely reached."},
    {Lumetra::kResult_IOError, "$$$/Orvix/LumetraError/ioErr=A file system error has occurred."},
    {Lumetra::kResult_DiskFull, "$$$/Orvix/LumetraError/dskFulErr=The disk is full."},
    {Lumetra::kResult_OpenFailed,
     "$$$/Orvix/LumetraError/openErr=The requested read or write permission is not allowed."},
    {Lumetra::kResult_WriteFailed, "$$$/Orvix/LumetraError/writErr=The data could not be written."},
    {Lumetra::kResult_ReadFailed, "$$$/Orvix/LumetraError/readErr=The data could not be read."},
};

}  // namespace

CStr CLumetraError::GetExplanation() const {
    for (const auto& [code, text] : kExplanations) {
        if (code == fCode) return text;
    }
    return "$$$/Orvix/LumetraError/Unknown=An unknown host error has occurred.";
}

}  // namespace Orvix
