#pragma once

#include "core/files/directory.h"
#include "core/platform/win32.h"
#include "core/text/str.h"

#include <cstdint>
#include <string>

namespace Orvix {

enum class VolumeKind { Drive, System, Current };

/// All 0 when the system reports nothing.
struct FreeSpaceInfo {
    DWORD sectorsPerCluster = 0;
    DWORD bytesPerSector = 0;
    DWORD freeClusters = 0;
    DWORD totalClusters = 0;

    std::uint64_t GetClusterBytes() const { return std::uint64_t{sectorsPerCluster} * bytesPerSector; }
};

/// A drive or a network share, named by its root. Of a volume that is not there the queries answer 0, false or empty;
/// they never make the system ask the user for a disk.
class CVolume {
public:
    /// The volume that holds the entry; for a path without a root, the current one.
    explicit CVolume(const CVolEntry& entry);
    /// Whether or not there is such a drive.
    static CVolume OfDrive(wchar_t letter);
    /// For VolumeKind::Drive, `index` counts the present drives in letter order; ERROR_INVALID_DRIVE is thrown past
    /// them.
    static CVolume CVolumeOfKind(VolumeKind kind, int index = 0);

    bool IsMounted() const;
    bool IsFixed() const { return GetDriveType() == DRIVE_FIXED; }
    bool IsRemovable() const { return GetDriveType() == DRIVE_REMOVABLE || IsCDROM(); }
    bool IsFloppy() const;
    bool IsCDROM() const { return GetDriveType() == DRIVE_CDROM; }
    bool IsRemote() const { return GetDriveType() == DRIVE_REMOTE; }

    std::uint64_t GetTotalBytes() const;
    std::uint64_t GetFreeBytes() const;
    FreeSpaceInfo GetFreeSpaceInfo() const;

    CStr GetLabel() const;
    const CDirectory& GetRootDirectory() const { return fRoot; }
    /// The root's FILE_ATTRIBUTE_ bits, or INVALID_FILE_ATTRIBUTES.
    DWORD GetAttributes() const;
    /// One of the system's DRIVE_ numbers.
    UINT GetDriveType() const;

private:
    const wchar_t* GetRootPath() const { return fRoot.GetWidePath().c_str(); }

    CDirectory fRoot;
};

int CountLogicalDrives();

}  // namespace Orvix
