// The codes with which the plug-in answers a selector, and most host procedures a call.
#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

inline constexpr Result kResult_NoError = 0;
/// The plug-in failed and has told the user all there is to tell.
inline constexpr Result kResult_Failed = 1;

inline constexpr Result kResult_ReadFailed = -19;
inline constexpr Result kResult_WriteFailed = -20;
inline constexpr Result kResult_OpenFailed = -23;
inline constexpr Result kResult_DiskFull = -34;
inline constexpr Result kResult_IOError = -36;
inline constexpr Result kResult_EndOfData = -39;
inline constexpr Result kResult_FileNotFound = -43;
inline constexpr Result kResult_FileLocked = -45;
inline constexpr Result kResult_VolumeLocked = -46;
inline constexpr Result kResult_BadParameter = -50;
inline constexpr Result kResult_OutOfMemory = -108;
inline constexpr Result kResult_NullHandle = -109;
inline constexpr Result kResult_FreedBlock = -111;
inline constexpr Result kResult_UserCanceled = -128;

}  // namespace Lumetra
