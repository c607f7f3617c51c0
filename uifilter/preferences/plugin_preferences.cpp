// The stored value is a header and a list of chunks, each with a header of its own. A zero ends the list.
#include "uifilter/preferences/plugin_preferences.h"

#include "core/base/four_char_code.h"
#include "core/streams/container.h"

#include <initializer_list>

namespace Project {

using namespace Orvix;

namespace {

constexpr FourCharCode kMagic = 'Orvx';
// What kMagic looks like when the value was written in the other byte order.
constexpr FourCharCode kReversedMagic = 'xvrO';
constexpr FourCharCode kKind = 'LBlr';
constexpr FourCharCode kEndOfChunks = 0;
constexpr std::uint32_t kVersion = 1;
// Five words of four bytes: kind, tag, a reserved word, version and length.
constexpr std::size_t kHeaderSize = 20;

struct ChunkType {
    FourCharCode kind;
    FourCharCode tag;
    std::uint32_t version;

    friend bool operator==(const ChunkType&, const ChunkType&) = default;
};

constexpr ChunkType kFlagsChunk{kKind, 'DFlg', 0};
constexpr ChunkType kPlacementChunk{kKind, 'DLoc', 0};
/// Has no payload.
constexpr ChunkType kSettingsChunk{kKind, 'BSet', 4};
/// The whole value is laid out like a chunk.
constexpr ChunkType kWholeValue{kMagic, kKind, kVersion};

// The length counts the payload alone, without the header's own 20 bytes.
struct ChunkHeader {
    ChunkType type;
    std::uint32_t length;
};

// The kind is read by the caller, because in the list of chunks a zero in its place means the end
// and no header follows. The reads must keep the order of WriteChunk; the skipped word is the
// reserved one.
ChunkHeader ReadHeaderAfter(FourCharCode kind, CStream& stream) {
    const auto tag = stream.ReadValue<FourCharCode>();
    stream.SkipRead(sizeof(std::uint32_t));
    const auto version = stream.ReadValue<std::uint32_t>();
    return {{kind, tag, version}, stream.ReadValue<std::uint32_t>()};
}

/// Gives the container the byte order in which it was written. False unless chunks of ours follow.
bool OpenStoredValue(CContainer& value) {
    // Checked before the first read, so that the header can be read whole.
    if (value.GetLength() <= kHeaderSize) return false;

    auto magic = value.ReadValue<FourCharCode>();
    if (magic == kReversedMagic) {
        value.SetByteOrder(ByteOrder::BigEndian);
        // The word was read before the order was switched, so it is put right by hand; the later
        // words come out right by themselves. The comparison with kWholeValue needs both.
        magic = kMagic;
    }
    const ChunkHeader header = ReadHeaderAfter(magic, value);
    // A list that is nothing but its end mark counts as no value.
    return header.type == kWholeValue && header.length > sizeof kEndOfChunks;
}

void WriteChunk(CStream& stream, const ChunkType& type, const CMemoryContainer& payload) {
    constexpr std::uint32_t kReserved = 0;
    const auto length = static_cast<std::uint32_t>(payload.GetLength());
    // With a flags payload of 4 bytes this writes 24 bytes in all, the last header word being 4.
    for (const std::uint32_t word : {type.kind, type.tag, kReserved, type.version, length}) {
        stream.WriteValue<std::uint32_t>(word);
    }
    stream.WriteContainer(payload);
}

}  // namespace

void PluginPreferences::Reset() {
    *this = {};
    // Must follow the assignment, which brings back the size of the whole work area.
    fPlacement.fSize = {};
}

// Reading and writing both take the location from here. Other strings would leave the values
// already stored unread.
PreferenceLocation PreferenceKeys() {
    return {
        .fKeyPath = CStr{"$$$/private/BrightStackUI/Prefs/RegPath=Software^LVelmora^LBrightStackUI^LVQ2"}.Localized(),
        .fValueName = CStr{"$$$/BrightStackUI/Prefs/RegName=Preferences"}.Localized(),
        .fFileName = CStr{"$$$/BrightStackUI/Prefs/FileName=Velmora Brightstack UI VQ Prefs"}.Localized(),
    };
}

void ReadPreferences(const CProcess& process, PluginPreferences& preferences) {
    CMemoryContainer value;
    // Without a usable value the preferences stay as the caller set them, so defaults belong in
    // them beforehand.
    if (!process.ReadPreference(PreferenceKeys(), value, PreferenceStore::Registry) || !OpenStoredValue(value)) return;

    for (FourCharCode kind; (kind = value.ReadValue<FourCharCode>()) != kEndOfChunks;) {
        const ChunkHeader header = ReadHeaderAfter(kind, value);
        // In 64 bits, so that no length leads backwards.
        const std::uint64_t end = std::uint64_t{value.GetPosition()} + header.length;
        // Kind, tag and version must all match. A chunk of another version is passed over like an
        // unknown one, and the field keeps its value.
        if (header.type == kFlagsChunk) preferences.fFlags = value.ReadValue<std::uint32_t>();
        if (header.type == kPlacementChunk) preferences.fPlacement.Read(value);
        // Goes by the stored length, not by what was read, so a longer payload does not upset the
        // next header.
        value.SetPosition(end);
    }
}

bool WritePreferences(const CProcess& process, const PluginPreferences& preferences) {
    // Each payload is built in a container of its own because its length is written ahead of it.
    CMemoryContainer flags;
    flags.WriteValue<std::uint32_t>(preferences.fFlags);
    CMemoryContainer placement;
    preferences.fPlacement.Write(placement);

    CMemoryContainer chunks;
    WriteChunk(chunks, kFlagsChunk, flags);
    WriteChunk(chunks, kPlacementChunk, placement);
    WriteChunk(chunks, kSettingsChunk, {});
    chunks.WriteValue<FourCharCode>(kEndOfChunks);

    CMemoryContainer value;
    // For a placement of P bytes the list is 24 + (20 + P) + 20 + 4 bytes, so this header holds 68
    // + P.
    WriteChunk(value, kWholeValue, chunks);
    return process.WritePreference(PreferenceKeys(), value, PreferenceStore::Registry);
}

}  // namespace Project
