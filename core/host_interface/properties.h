#pragma once

#include "core/host_interface/types.h"

namespace Lumetra {

// The signatures of the hosts that load filters of this kind.
inline constexpr Code kSignature_Lumetra = 'QZ7K';
inline constexpr Code kSignature_LumetraLight = 'QZ7R';
inline constexpr Code kSignature_Hvnt = 'Hvnt';
inline constexpr Code kSignature_Hvnk = 'Hvnk';
inline constexpr Code kSignature_Kgm = 'KGM ';
inline constexpr Code kSignature_Lxqa = 'LXQa';
inline constexpr Code kSignature_Lxqc = 'LXQc';
inline constexpr Code kSignature_Tovy = 'Tovy';
inline constexpr Code kSignature_Wuzo = 'Wuzo';
inline constexpr Code kSignature_Yqwb = 'YQWB';
inline constexpr Code kSignature_Zul9 = 'ZUL9';
inline constexpr Code kSignature_Unknown = 0x3F3F3F3F;  // Four question marks.

/// Names a value of the property table. None of these has an index other than 0.
struct Property {
    Code signature;
    Code key;
    std::int32_t index = 0;

    friend constexpr bool operator==(const Property&, const Property&) = default;
};

/// Major version in the upper 16 bits, minor in bits 8 to 11, fix in bits 0 to 3.
inline constexpr Property kProperty_Version{kSignature_Lumetra, 'vers'};
inline constexpr Property kProperty_TileSize{kSignature_Lumetra, 'TSiz'};
inline constexpr Property kProperty_Plip{kSignature_Lumetra, 'plip'};
/// Nonzero when the user wants tool tips.
inline constexpr Property kProperty_ToolTips{kSignature_Lumetra, 'tltp'};
/// Written by the plug-in: 1 busy, 0 idle.
inline constexpr Property kProperty_Busy{kSignature_Lumetra, 'wtch'};
/// Complex: big-endian 32-bit items whose low byte is a drive number, 1 for A:.
inline constexpr Property kProperty_ScratchVolumes{kSignature_Lumetra, 'svls'};
/// Complex: six groups of four decimal digits, not necessarily terminated.
inline constexpr Property kProperty_VersionDigits{kSignature_Lumetra, 'sstR'};

inline constexpr Property kProperty_HvntVersion{kSignature_Hvnt, 'vers'};
inline constexpr Property kProperty_LxqaVersion{kSignature_Lxqa, 'LXQb'};
/// The signature of the program behind the signature kSignature_Lxqa.
inline constexpr Property kProperty_LxqaKind{kSignature_Lxqa, 'LXQd'};

}  // namespace Lumetra
