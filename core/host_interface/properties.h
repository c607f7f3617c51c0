#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

// The signatures of the hosts that load filters of this kind.
inline constexpr Code kHost_Lumetra = 'QZ7K';
inline constexpr Code kHost_LumetraLight = 'QZ7R';
inline constexpr Code kHost_Hvnt = 'Hvnt';
inline constexpr Code kHost_Hvnk = 'Hvnk';
inline constexpr Code kHost_Kgm = 'KGM ';
inline constexpr Code kHost_Lxqa = 'LXQa';
inline constexpr Code kHost_Lxqc = 'LXQc';
inline constexpr Code kHost_Tovy = 'Tovy';
inline constexpr Code kHost_Wuzo = 'Wuzo';
inline constexpr Code kHost_Yqwb = 'YQWB';
inline constexpr Code kHost_Zul9 = 'ZUL9';
inline constexpr Code kHost_Unknown = 0x3F3F3F3F;  // Four question marks.

/// Names a value of the property table. None of these has an index other than 0.
struct Property {
    Code signature;
    Code key;
    std::int32_t index = 0;

    friend constexpr bool operator==(const Property&, const Property&) = default;
};

/// Major version in the upper 16 bits, minor in bits 8 to 11, fix in bits 0 to 3.
inline constexpr Property kProperty_Version{kHost_Lumetra, 'vers'};
inline constexpr Property kProperty_TileSize{kHost_Lumetra, 'TSiz'};
inline constexpr Property kProperty_Plip{kHost_Lumetra, 'plip'};
/// Nonzero when the user wants tool tips.
inline constexpr Property kProperty_ToolTips{kHost_Lumetra, 'tltp'};
/// Written by the plug-in: 1 busy, 0 idle.
inline constexpr Property kProperty_Busy{kHost_Lumetra, 'wtch'};
/// Complex: big-endian 32-bit items whose low byte is a drive number, 1 for A:.
inline constexpr Property kProperty_ScratchVolumes{kHost_Lumetra, 'svls'};
/// Complex: six groups of four decimal digits, not necessarily terminated.
inline constexpr Property kProperty_VersionDigits{kHost_Lumetra, 'sstR'};

inline constexpr Property kProperty_HvntVersion{kHost_Hvnt, 'vers'};
inline constexpr Property kProperty_LxqaVersion{kHost_Lxqa, 'LXQb'};
/// The signature of the program behind the signature kHost_Lxqa.
inline constexpr Property kProperty_LxqaKind{kHost_Lxqa, 'LXQd'};

}  // namespace Lumetra
