/*
 * Feeds mutated copies of two well-formed curve files to ReadResponseCurveFile. Each mutation
 * overwrites the same curve.txt, which is then read through the one CFile, and the result must be
 * no contents at all or coefficients that are all finite.
 */
#include "engine/files/response_curve_file.h"

#include "tests/support/mutations.h"
#include "tests/support/temporary_folder.h"

#include <cmath>

namespace Project {
namespace {

using namespace Orvix;

TEST(ResponseCurveFileMutations, GiveNoCurveOrAFiniteOne) {
    const TemporaryFolder folder;
    const CFile file = CFile::AtPath(folder.GetPath(L"curve.txt"));
    WriteResponseCurveFile(file, {"Box 5", {0.5f, 1.25f, -0.75f}});
    std::vector<std::string> seeds{folder.Read(L"curve.txt")};
    WriteResponseCurveFile(file, {std::string(300, 'c'), {0, 1}});
    seeds.push_back(folder.Read(L"curve.txt"));

    FeedMutations<NothingThrown>(seeds, [&](std::string_view bytes) {
        folder.Write(L"curve.txt", bytes);
        const std::optional<ResponseCurveFile> contents = ReadResponseCurveFile(file);
        if (!contents) return;
        const std::vector<float>& coefficients = contents->coefficients;
        // An empty list is allowed, but a single coefficient is not: it would be a constant, a
        // curve without any slope.
        EXPECT_TRUE(coefficients.empty() || coefficients.size() >= 2);
        for (const float coefficient : coefficients) {
            ASSERT_TRUE(std::isfinite(coefficient)) << bytes;
        }
    });
}

}  // namespace
}  // namespace Project
