/*
 * Moves response curves between the curves object, the command's parameters and files. Reading and
 * loading both end in SetStoredCoefficients, while saving and writing take the coefficients of the
 * current curve. Each change of the curve also sets fResponseMode, which decides whether
 * WriteParameters records the curve and whether a new selection of sources refits it. Apart from
 * EstimateResponseGamma, the methods that use the curve need the one that ComputeAll creates.
 */
#include "engine/document/merge_document.h"

#include "core/host_interface/command_keys.h"
#include "engine/files/response_curve_file.h"
#include "engine/response/response_curves.h"
#include "engine/scripting/action_descriptor.h"

#include <utility>

namespace Project {

using namespace Orvix;
using Lumetra::kKey_ResponseCurve;

namespace {

constexpr char kBadVersionMessage[] =
    "$$$/VelmoraPlugin/Shared/BrightStack/UI/BadRespFileVersion=Tonefuse is unable to read this version of the response curve";
constexpr char kBadFormatMessage[] =
    "$$$/VelmoraPlugin/Shared/BrightStack/UI/BadRespFileFormat=This response curve file is corrupt or invalid";
constexpr char kWrongCameraMessage[] =
    "$$$/VelmoraPlugin/Shared/BrightStack/UI/WrongCamera=The response file was created for ^0 may not work correctly when applied to photos taken with ^1";

CStr DescribeWrongCamera(std::string_view ofFile, std::string_view ofSources) {
    CStr message = CStr{kWrongCameraMessage}.Localized();
    // The file's text goes in last, so that nothing in it is taken for a placeholder.
    message.ReplacePlaceholders(1, CStr::CStrFromUTF8(ofSources));
    return message.ReplacePlaceholders(0, CStr::CStrFromUTF8(ofFile));
}

// A missing key and an empty list both give an empty vector, which ReadParameters reports as
// false.
std::vector<float> GetCoefficients(const PActionDescriptor& descriptor) {
    if (!descriptor.HasKey(kKey_ResponseCurve)) return {};

    const PActionList list = descriptor.GetList(kKey_ResponseCurve);
    std::vector<float> coefficients;
    for (std::uint32_t power = 0, count = list.GetCount(); power < count; ++power) {
        coefficients.push_back(static_cast<float>(list.GetFloat(power)));
    }
    return coefficients;
}

/// Any multiple of x squared counts.
bool IsFallback(const std::vector<float>& coefficients) {
    // Comparing the sizes first keeps the two lookups off a shorter list. With three coefficients,
    // {0, 0, 2.5} is a fallback and {0, 0.1, 2.5} is not.
    return coefficients.size() == PResponsePolynomial::GetFallback().GetCoefficients().size() && coefficients[0] == 0 &&
           coefficients[1] == 0;
}

}  // namespace

bool PMergeDocument::ReadParameters(Refit refit) {
    const std::vector<float> coefficients =
        GetCoefficients(PActionDescriptor::HandleToDescriptor(fPlugin.GetStoredDescriptor()));
    // An empty list is passed on too, so that coefficients stored earlier do not outlive
    // parameters that hold none.
    GetCurves().SetStoredCoefficients(coefficients);
    if (refit == Refit::Yes) GetCurves().SelectAutoCurve();
    fResponseMode = refit == Refit::Yes ? ResponseMode::DescriptorRefitted : ResponseMode::Descriptor;
    return !coefficients.empty();
}

void PMergeDocument::WriteParameters(PActionDescriptor& descriptor) const {
    // A curve from a file, an exponent or the automatic choice leaves the descriptor untouched.
    if (fResponseMode != ResponseMode::DescriptorRefitted) return;
    const PResponsePolynomial& curve = GetCurves().GetCurve();
    if (!curve.IsCurve() || IsFallback(curve.GetCoefficients())) return;

    PActionList list;
    // In ascending powers, since GetCoefficients takes the position in the list for the power.
    for (const float coefficient : curve.GetCoefficients()) {
        list.PutFloat(coefficient);
    }
    descriptor.PutList(kKey_ResponseCurve, list);
}

bool PMergeDocument::LoadResponseCurve(const CFile& file) {
    std::optional<ResponseCurveFile> contents = ReadResponseCurveFile(file);
    if (!contents) {
        ShowAlert(kBadVersionMessage);
        return false;
    }
    // Only a warning: the user is told of the other camera and loading goes on. The two failures
    // around it return before the curve or the mode has changed.
    if (const std::string& cameraID = fPlugin.GetSource(0).GetCameraID(); contents->cameraID != cameraID) {
        ShowAlert(DescribeWrongCamera(contents->cameraID, cameraID));
    }
    if (contents->coefficients.empty()) {
        ShowAlert(kBadFormatMessage);
        return false;
    }

    GetCurves().SetStoredCoefficients(std::move(contents->coefficients));
    fResponseMode = ResponseMode::File;
    return true;
}

void PMergeDocument::SaveResponseCurve(const CFile& file, Refit refit) {
    PResponseCurves& curves = GetCurves();
    if (refit == Refit::Yes) {
        // The stored coefficients must go before the selection, or they could still take part in
        // it. With the mode back at Automatic, WriteParameters then writes nothing.
        curves.SetStoredCoefficients({});
        curves.SelectAutoCurve();
        fResponseMode = ResponseMode::Automatic;
    }
    // Without a curve no file is written, and the caller is not told.
    if (curves.GetCurve().IsCurve()) {
        WriteResponseCurveFile(file, {fPlugin.GetSource(0).GetCameraID(), curves.GetCoefficients()});
    }
}

void PMergeDocument::SetResponseFromValue(float exponent) {
    GetCurves().SetFromSingleValue(exponent);
    fResponseMode = ResponseMode::Exponent;
}

float PMergeDocument::EstimateResponseGamma() const {
    return fCurves ? fCurves->GetCurve().EstimateGamma() : 1;
}

}  // namespace Project
