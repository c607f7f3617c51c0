/*
 * Checks how a response curve travels between a document, its text file and the host's descriptor.
 * The fixture starts from a computed merge and does its file work in the fake suites' temporary
 * folder. Tests change the curve by value, file, descriptor or refit, then mostly save it and
 * compare the text, so the saved file stands for the document's current curve. The response mode
 * tells where that curve came from.
 */
#include "core/files/file.h"
#include "engine/scripting/action_descriptor.h"
#include "tests/engine/document/computed_document.h"
#include "tests/support/system_error_of.h"

// A macro rather than a constant, so that the compiler can join it to the literals next to it.
#define MAGIC "FusewellResponseCurve_2.0"

namespace Project {
namespace {

using namespace Orvix;

constexpr char kBadVersion[] = "Tonefuse is unable to read this version of the response curve";
constexpr char kBadFormat[] = "This response curve file is corrupt or invalid";

class DocumentCurves : public testing::Test, protected ComputedDocument {
protected:
    // Clears earlier alerts first, so a test compares just those of this load.
    bool Load(std::string_view text) {
        plugin.alerts.clear();
        return document.LoadResponseCurve(CFile::AtPath(fFolder.Write(L"in.rcv", text)));
    }
    std::string Save(Refit refit = Refit::No) {
        document.SaveResponseCurve(CFile::AtPath(fFolder.GetPath(L"out.rcv")), refit);
        return fFolder.Read(L"out.rcv");
    }
    FakeSuites::Floats GetWritten() const {
        PActionDescriptor descriptor;
        document.WriteParameters(descriptor);
        // A missing key yields an empty list here, so the tests read empty as nothing written.
        return FakeSuites::GetRecord(descriptor.Get()).lists['QhCV'];
    }

    const TemporaryFolder& fFolder = plugin.suites.folder;
};

TEST_F(DocumentCurves, SavingCreatesTheFileOrReplacesAllOfIt) {
    document.SetResponseFromValue(2.5f);
    EXPECT_EQ(Save(), MAGIC "\nBox\n4 Y coefficients\n0.000000\n0.000000\n0.300000\n0.700000\n");
    // The shorter curve goes over the longer file, so leftover lines would show.
    document.SetResponseFromValue(1);
    EXPECT_EQ(Save(), MAGIC "\nBox\n2 Y coefficients\n0.000000\n1.000000\n");

    const CFile nowhere = CFile::AtPath(fFolder.GetPath(L"missing\\out.rcv"));
    EXPECT_EQ(SystemErrorOf([&] { document.SaveResponseCurve(nowhere, Refit::No); }), ERROR_PATH_NOT_FOUND);
}

TEST_F(DocumentCurves, ALoadedCurveHoldsUntilARefit) {
    const std::string automatic = Save();
    // Covers signs, an exponent, a leading space, trailing words and a last line without a
    // newline.
    ASSERT_TRUE(Load(MAGIC "\nBox\n3 Y coefficients\n-0.25\n 1e-1 ignored\n+1.15"));
    EXPECT_TRUE(plugin.alerts.empty());

    // A loaded curve must outlast a change of selection. The refit below replaces it and brings
    // back the automatic text.
    document.UpdateImageSelection();
    EXPECT_EQ(Save(), MAGIC "\nBox\n3 Y coefficients\n-0.250000\n0.100000\n1.150000\n");
    EXPECT_EQ(document.GetResponseMode(), ResponseMode::File);
    EXPECT_EQ(Save(Refit::Yes), automatic);
    EXPECT_EQ(document.GetResponseMode(), ResponseMode::Automatic);
}

TEST_F(DocumentCurves, AnotherCamerasCurveIsTakenAfterAWarning) {
    EXPECT_TRUE(Load(MAGIC "\nPinhole\n2 Y coefficients\n0\n1\n"));
    EXPECT_EQ(plugin.alerts, std::vector<std::string>{"The response file was created for Pinhole may not work "
                                                      "correctly when applied to photos taken with Box"});
}

TEST_F(DocumentCurves, RefusesDamagedFilesAndKeepsTheCurrentCurve) {
    // The first two fail on the version line, where even a trailing CR breaks the match; the rest
    // fail after it. 1e39 exceeds the largest float, about 3.4e38, and the thousand zeros would be
    // a valid number if the line were not so long.
    const struct {
        const char* why;
        std::string text;
        const char* alert;
    } cases[] = {
        {"empty", "", kBadVersion},
        {"CR LF", MAGIC "\r\nBox\r\n2 Y coefficients\r\n0\r\n1\r\n", kBadVersion},
        {"no count", MAGIC "\nBox", kBadFormat},
        {"one coefficient", MAGIC "\nBox\n1 Y coefficients\n1\n", kBadFormat},
        {"other word", MAGIC "\nBox\n2 YY coefficients\n0\n1\n", kBadFormat},
        {"too few lines", MAGIC "\nBox\n3 Y coefficients\n0\n1\n", kBadFormat},
        {"huge count", MAGIC "\nBox\n2147483647 Y coefficients\n0\n1\n", kBadFormat},
        {"not a number", MAGIC "\nBox\n2 Y coefficients\n-NaN\n1\n", kBadFormat},
        {"infinite", MAGIC "\nBox\n2 Y coefficients\n0\ninf\n", kBadFormat},
        {"beyond a float", MAGIC "\nBox\n2 Y coefficients\n0\n1e39\n", kBadFormat},
        {"too long", MAGIC "\nBox\n2 Y coefficients\n" + std::string(1000, '0') + "\n1\n", kBadFormat},
    };
    const std::string before = Save();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FALSE(Load(c.text));
        EXPECT_EQ(plugin.alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(Save(), before);
        // Still the mode that the fixture's ComputeAll left, as a refused file changes neither
        // curve nor mode.
        EXPECT_EQ(document.GetResponseMode(), ResponseMode::DescriptorRefitted);
    }
}

TEST_F(DocumentCurves, OnlyARefittedCurveGoesBackToTheHost) {
    EXPECT_FALSE(document.ReadParameters(Refit::No));
    plugin.stored.lists['QhCV'] = {0, 0.5, 1.5};
    EXPECT_TRUE(document.ReadParameters(Refit::No));
    EXPECT_EQ(Save(), MAGIC "\nBox\n3 Y coefficients\n0.000000\n0.500000\n1.500000\n");
    // The curve was taken over without a refit, so it is not sent back.
    EXPECT_TRUE(GetWritten().empty());

    // With one source no fit succeeds, so the stored curve stays, or else x squared.
    plugin.sources[0].SetUsed(false);
    plugin.sources[1].SetUsed(false);
    document.UpdateImageSelection();
    document.ReadParameters(Refit::Yes);
    // 0.5 and 1.5 are exact in binary, so they compare equal after the round trip.
    EXPECT_EQ(GetWritten(), (FakeSuites::Floats{0, 0.5, 1.5}));
    // With no stored list the fallback is x squared, which is not written.
    plugin.stored = {};
    document.ReadParameters(Refit::Yes);
    EXPECT_TRUE(GetWritten().empty());
}

}  // namespace
}  // namespace Project
