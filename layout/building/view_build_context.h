#pragma once

#include "core/geometry/point.h"
#include "core/ids/object_id.h"
#include "core/text/str.h"
#include "imaging/images/state_image_set.h"
#include "layout/building/layout_attributes.h"
#include "layout/vocabulary/named_constants.h"

#include <optional>
#include <span>
#include <string_view>

namespace Orvix {

class CBlock;
class CMessenger;
class CQelGenerator;
class CView;
class CWindow;
class ITabPanel;
struct QelValue;

/// Where a load builds. All is borrowed, and may be null.
struct BuildSite {
    /// Of a window that the load creates.
    CMessenger* owner = nullptr;
    /// Of the panes whose own parent was not created.
    CView* parent = nullptr;
    /// An existing window that the load fills instead of creating one.
    CWindow* targetWindow = nullptr;
    /// What a tab pane shows.
    ITabPanel* panel = nullptr;

    // Set by the window's builder.
    CWindow* createdWindow = nullptr;
    /// What the panes are measured against.
    CView* rootView = nullptr;
};

/// Runs the load of a layout, and tells builders and the constructors of views about the view being built.
/// It lives on the stack of whoever loads.
class CViewBuildContext {
public:
    explicit CViewBuildContext(const BuildSite& site = {}) : fSite(site) {}
    CViewBuildContext(const CViewBuildContext&) = delete;
    CViewBuildContext& operator=(const CViewBuildContext&) = delete;

    // Loading. Each gives what the top view's builder made, or null, and throws CQelError and whatever a builder
    // throws; what was created until then stays. The text is UTF-8 and ends at a NUL, if there is one.

    CView* Generate(std::string_view text);
    CView* GenerateFromBlock(const CBlock& text);
    /// From a "QELf" resource of this module. A missing one builds nothing.
    CView* GenerateFromResourceId(std::uint16_t id);
    CView* GenerateFromResourceName(const char* name);

    /// Gives the top view's solved size and creates nothing.
    IntPoint MeasureOnly(std::string_view text);
    /// While true, a window's builder must leave its window alone.
    bool IsMeasuringOnly() const;

    // For builders.

    BuildSite& GetSite() { return fSite; }
    const BuildSite& GetSite() const { return fSite; }
    LayoutAttributes& GetAttributes() { return fAttributes; }
    const LayoutAttributes& GetAttributes() const { return fAttributes; }

    /// Sets a variable of the root scope. Outside a load it does nothing.
    void DefineConstant(const NamedConstant& constant);
    void DefineConstants(std::span<const NamedConstant> constants);

    // The properties of the view being built. Outside a load there are none.

    /// A text reads as kUnsetNumber, or as its code when it has four characters.
    std::optional<std::int32_t> FindInt(std::string_view key) const;
    /// A text reads as true.
    std::optional<bool> FindBool(std::string_view key) const;
    /// A number and the empty text read as absent.
    std::optional<CStr> FindString(std::string_view key) const;
    /// From a text such as '0.25', or from a number.
    std::optional<double> FindDouble(std::string_view key) const;
    /// From an identifier's name, or from its number.
    std::optional<CObjID> FindObjID(std::string_view key) const;
    /// From the name of image resources, or from their number. An unset value or a missing resource gives empty images.
    std::optional<CStateImageSetRef> FindStateImages(std::string_view key) const;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const { return FindInt(key).value_or(fallback); }
    bool GetBool(std::string_view key, bool fallback) const { return FindBool(key).value_or(fallback); }
    CStr GetString(std::string_view key, const CStr& fallback) const { return FindString(key).value_or(fallback); }
    double GetDouble(std::string_view key, double fallback) const { return FindDouble(key).value_or(fallback); }
    CObjID GetObjID(std::string_view key, CObjID fallback) const { return FindObjID(key).value_or(fallback); }
    CStateImageSetRef GetStateImages(std::string_view key) const {
        return FindStateImages(key).value_or(CStateImageSetRef{});
    }

private:
    friend class CQelGenerator;

    const QelValue* FindProperty(std::string_view key) const;

    BuildSite fSite;
    LayoutAttributes fAttributes;
    CQelGenerator* fGenerator = nullptr;
};

}  // namespace Orvix
