// The one way to <windows.h>: without the macros that would rename our own functions.
// Call the system's functions by their full names, such as ::GetMessageW.
#pragma once

#include <windows.h>

#undef AppendMenu
#undef DrawText
#undef GetDriveType
#undef GetFreeSpace
#undef GetMessage
#undef GetTempPath
#undef InsertMenu
#undef max
#undef min
