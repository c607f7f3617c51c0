#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Orvix {

/// The kind of value that a property holds.
enum class QelKind : std::uint32_t {
    None = 0,
    Number = 1,
    SecondNumber = 2,  ///< Treated like Number everywhere.
    Text = 3,
};

/// What names and describes a property. Each part may be absent; std::nullopt clears it.
class CQelProperty {
public:
    explicit CQelProperty(std::optional<std::string> name = {}, std::optional<QelKind> kind = {},
                          std::string description = {})
        : fName(std::move(name)), fKind(kind), fDescription(std::move(description)) {}

    /// The position in the owning list.
    std::optional<std::size_t> GetIndex() const { return fIndex; }
    void SetIndex(std::optional<std::size_t> index) { fIndex = index; }

    const std::optional<std::string>& GetName() const { return fName; }
    void SetName(std::optional<std::string> name) { fName = std::move(name); }

    std::optional<QelKind> GetKind() const { return fKind; }
    void SetKind(std::optional<QelKind> kind) { fKind = kind; }
    bool IsNumber() const { return fKind == QelKind::Number || fKind == QelKind::SecondNumber; }
    bool IsText() const { return fKind == QelKind::Text; }

    const std::string& GetDescription() const { return fDescription; }
    void SetDescription(std::string description) { fDescription = std::move(description); }

private:
    std::optional<std::size_t> fIndex;
    std::optional<std::string> fName;
    std::optional<QelKind> fKind;
    std::string fDescription;
};

/// Two marks that a property carries for whoever made it.
struct QelPropertyFlags {
    std::optional<bool> first;
    std::optional<bool> second;
};

/// A property with a value. Getting or setting a value of another kind than the property's throws
/// std::invalid_argument; only a text may also be given to a property that has no kind yet.
class CQelVariableProperty : public CQelProperty {
public:
    using CQelProperty::CQelProperty;

    std::optional<std::int32_t> GetNumberValue() const;
    void SetNumberValue(std::int32_t number);
    const std::optional<std::string>& GetTextValue() const;
    void SetTextValue(std::string text);
    void ClearValue();

    QelPropertyFlags GetFlags() const { return fFlags; }
    void SetFlags(QelPropertyFlags flags) { fFlags = flags; }

private:
    std::optional<std::int32_t> fNumber;
    std::optional<std::string> fText;
    QelPropertyFlags fFlags;
};

}  // namespace Orvix
