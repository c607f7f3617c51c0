/*
 * Settles the text of an engine failure when the exception is made; GetMessage puts a general text
 * in place of an empty one.
 */
#include "engine/errors/engine_exceptions.h"

#include <array>
#include <cstring>

namespace Project {
namespace {

constexpr char kUnknownMessage[] = "$$$/VelmoraPlugin/Shared/Quiltara/Status/UnknownException=Unknown exception";
constexpr char kMappingMessage[] =
    "$$$/VelmoraPlugin/Shared/Quiltara/Status/Mapping=An image has been distorted too much.";

constexpr std::size_t kMaxStdioMessageBytes = 1023;
// Indexed by TStdioException::Operation, so the words must keep the order of its enumerators.
constexpr std::array kOperationWords{"Unknown", "reading", "writing", "opening", "closing"};

}  // namespace

Orvix::CStr TException::GetMessage() const {
    return fMessage.HasText() ? fMessage : kUnknownMessage;
}

// The reason precedes the operation, as in "Error No such file or directory reading file a.txt".
TStdioException::TStdioException(Operation operation, const char* fileName, int errorNumber)
    : TException(Format(kMaxStdioMessageBytes, "Error %s %s file %s", std::strerror(errorNumber),
                        kOperationWords[static_cast<std::size_t>(operation)], fileName)) {}

TParseException::TParseException(const char* text, const char* fileName, int line)
    : TException(Format(kMaxMessageBytes, "Error reading file %s on line %d: %s", fileName, line, text)) {}

TImageMappingException::TImageMappingException() : TException(kMappingMessage) {}

}  // namespace Project
