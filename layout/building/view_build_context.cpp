#include "layout/building/view_build_context.h"

#include "core/memory/block.h"
#include "core/resources/resource_file.h"
#include "layout/building/qel_generator.h"

namespace Orvix {
namespace {

constexpr char kLayoutResourceType[] = "QELf";

std::int32_t GetNumberOrZero(const QelValue& value) {
    return value.number == kUnsetNumber ? 0 : value.number;
}

}  // namespace

CView* CViewBuildContext::Generate(std::string_view text) {
    CQelGenerator generator{*this, CQelGenerator::Mode::Build};
    ViewProxy top = generator.Solve(text);
    return BuildViews(top, generator);
}

CView* CViewBuildContext::GenerateFromBlock(const CBlock& text) {
    const auto characters = text.As<char>();
    return Generate({characters.data(), characters.size()});
}

CView* CViewBuildContext::GenerateFromResourceId(std::uint16_t id) {
    const auto text = CResourceFile{}.LoadResourceById(kLayoutResourceType, id);
    return text ? GenerateFromBlock(*text) : nullptr;
}

CView* CViewBuildContext::GenerateFromResourceName(const char* name) {
    const auto text = CResourceFile{}.LoadResourceByName(kLayoutResourceType, name);
    return text ? GenerateFromBlock(*text) : nullptr;
}

IntPoint CViewBuildContext::MeasureOnly(std::string_view text) {
    const LayoutBox box = CQelGenerator{*this, CQelGenerator::Mode::MeasureOnly}.Solve(text).box;
    return {box.x.size.Get(), box.y.size.Get()};
}

bool CViewBuildContext::IsMeasuringOnly() const {
    return fGenerator && fGenerator->GetMode() == CQelGenerator::Mode::MeasureOnly;
}

void CViewBuildContext::DefineConstant(const NamedConstant& constant) {
    if (fGenerator) fGenerator->GetRootScope().SetNumber(constant.name, constant.number);
}

void CViewBuildContext::DefineConstants(std::span<const NamedConstant> constants) {
    for (const NamedConstant& constant : constants) {
        DefineConstant(constant);
    }
}

std::optional<std::int32_t> CViewBuildContext::FindInt(std::string_view key) const {
    if (const QelValue* value = FindProperty(key)) return value->number;
    return std::nullopt;
}

std::optional<bool> CViewBuildContext::FindBool(std::string_view key) const {
    if (const auto number = FindInt(key)) return *number != 0;
    return std::nullopt;
}

std::optional<CStr> CViewBuildContext::FindString(std::string_view key) const {
    const QelValue* value = FindProperty(key);
    if (!value || value->text.empty()) return std::nullopt;
    return CStr::CStrFromUTF8(value->text);
}

std::optional<double> CViewBuildContext::FindDouble(std::string_view key) const {
    if (const auto text = FindString(key)) return text->ToDouble();
    if (const QelValue* value = FindProperty(key)) return GetNumberOrZero(*value);
    return std::nullopt;
}

std::optional<CObjID> CViewBuildContext::FindObjID(std::string_view key) const {
    const QelValue* value = FindProperty(key);
    if (!value) return std::nullopt;
    if (!value->text.empty()) return RegisterObjectId(value->text);
    return CObjID{static_cast<std::uint32_t>(GetNumberOrZero(*value))};
}

std::optional<CStateImageSetRef> CViewBuildContext::FindStateImages(std::string_view key) const {
    const QelValue* value = FindProperty(key);
    if (!value) return std::nullopt;

    CStateImageSetRef images;
    if (!value->text.empty()) {
        images.LoadByName(value->text.c_str());
    } else if (value->number != kUnsetNumber) {
        images.LoadById(static_cast<std::uint16_t>(value->number));
    }
    return images;
}

const QelValue* CViewBuildContext::FindProperty(std::string_view key) const {
    const CExpressionScope* source = fGenerator ? fGenerator->GetSource() : nullptr;
    return source ? source->FindVariable(key) : nullptr;
}

}  // namespace Orvix
