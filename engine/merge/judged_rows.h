#pragma once

#include "engine/merge/merge_tables.h"
#include "engine/merge/reference_agreement.h"
#include "imaging/pixmaps/basic_pixmap.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Project {

/// The last rows whose shares ghost removal found, remembered so that a merge that goes on where the one before ended
/// need not judge them again. A share is worked out from the samples of its pixel alone, with the tables and the
/// agreement, so rows are taken for those remembered only where every image's samples there are the same as they were,
/// byte for byte, and the tables and agreement are the very ones: whatever changed since, and however the picture is
/// cut, what is remembered never stands for anything else. Owned by the working rows that hold those shares.
class PJudgedRows {
public:
    using Images = std::span<const Orvix::CBasicPixmap* const>;

    /// Remembers the `rows` rows of `images` from their row `imageRow` on, in their first `planes` planes, judged with
    /// `tables` and `agreement`, whose shares are the working rows from `workingRow` on.
    void Keep(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, int planes, int imageRow,
              int rows, int workingRow);
    /// How many of the `rows` rows of `images` from their row `imageRow` on, one after another from the first, are
    /// the rows remembered, judged as these would be.
    int CountSame(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, int planes,
                  int imageRow, int rows) const;
    /// Where the shares of the rows remembered begin among the working rows.
    int GetWorkingRow() const { return fWorkingRow; }

private:
    struct Key {
        std::uint64_t tables = 0;
        std::uint64_t agreement = 0;
        std::size_t images = 0;
        int planes = 0;
        int width = 0;
        int bitsPerSample = 0;
        bool operator==(const Key&) const = default;
    };

    static Key MakeKey(const PMergeTables& tables, const PReferenceAgreement& agreement, Images images, int planes);

    Key fKey;
    int fRows = 0;
    int fWorkingRow = 0;
    /// By image: the samples of each row remembered, plane after plane, and row after row.
    std::vector<std::vector<std::byte>> fSamples;
};

}  // namespace Project
