#pragma once

namespace Orvix {

/// The 16-bit code with which the plug-in answers a selector, and most host procedures a call.
using HostResult = short;

inline constexpr HostResult kHost_NoError = 0;
/// The plug-in failed and has told the user all there is to tell.
inline constexpr HostResult kHost_Failed = 1;

inline constexpr HostResult kHost_ReadFailed = -19;
inline constexpr HostResult kHost_WriteFailed = -20;
inline constexpr HostResult kHost_OpenFailed = -23;
inline constexpr HostResult kHost_DiskFull = -34;
inline constexpr HostResult kHost_IOError = -36;
inline constexpr HostResult kHost_EndOfData = -39;
inline constexpr HostResult kHost_FileNotFound = -43;
inline constexpr HostResult kHost_FileLocked = -45;
inline constexpr HostResult kHost_VolumeLocked = -46;
inline constexpr HostResult kHost_BadParameter = -50;
inline constexpr HostResult kHost_OutOfMemory = -108;
inline constexpr HostResult kHost_NullHandle = -109;
inline constexpr HostResult kHost_FreedBlock = -111;
inline constexpr HostResult kHost_UserCanceled = -128;

}  // namespace Orvix
