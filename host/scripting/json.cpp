/*
 * Writes a descriptor as JSON text by visiting each value with JsonWriter. Lists call the writer
 * again and objects go back through ToJson, so nesting can be of any depth.
 */
#include "host/scripting/json.h"

#include "host/system/text.h"

#include <cmath>

namespace StandIn {
namespace {

struct JsonWriter {
    std::string operator()(std::int32_t number) const { return std::to_string(number); }
    // JSON has no notation for infinity or NaN.
    std::string operator()(double number) const { return std::isfinite(number) ? FormatNumber(number) : "null"; }
    std::string operator()(bool truth) const { return truth ? "true" : "false"; }
    std::string operator()(const UnitFloat& number) const { return (*this)(number.value); }
    std::string operator()(const FilePath& path) const { return (*this)(ToUtf8(path.text)); }
    std::string operator()(const Object& object) const { return ToJson(object.fields); }

    std::string operator()(const std::string& text) const {
        std::string json = "\"";
        for (const char character : text) {
            if (IsControl(character)) {
                json += "\\u00" + FormatHex(character);
                continue;
            }
            // Either character would otherwise end the string or start an escape: a\b is written
            // as a\\b.
            if (character == '"' || character == '\\') json += '\\';
            json += character;
        }
        return json + '"';
    }

    std::string operator()(const List& list) const {
        std::string items;
        for (const Value& value : list) {
            items += (items.empty() ? "" : ", ") + std::visit(*this, value);
        }
        return '[' + items + ']';
    }
};

}  // namespace

std::string ToJson(const Descriptor& descriptor) {
    const JsonWriter write;
    std::string members;
    for (const Key key : descriptor.GetKeys()) {
        // Find() cannot be null here, since the key comes from the same descriptor. The name must
        // reach the writer as a std::string, because a plain char pointer would pick the bool
        // overload and print true.
        members +=
            (members.empty() ? "" : ", ") + write(GetNameOfKey(key)) + ": " + std::visit(write, *descriptor.Find(key));
    }
    return '{' + members + '}';
}

}  // namespace StandIn
