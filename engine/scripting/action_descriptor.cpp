/*
 * Reads and writes the keyed values of a host descriptor, each through a function of the host's
 * descriptor suite, and converts between the host's types and the program's. Unicode text takes a
 * detour: a second suite turns it into a handle and back, and the handle is stored and fetched by
 * the path functions.
 */
#include "engine/scripting/action_descriptor.h"

#include "core/host_interface/text_suites.h"
#include "engine/files/text_scanning.h"
#include "engine/scripting/host_handle.h"

namespace Project {

using namespace Lumetra;
using Orvix::CStr;

// Reverses AsHandle. The new descriptor is marked as owned, while `flattened` is not released
// here.
PActionDescriptor PActionDescriptor::HandleToDescriptor(Handle flattened) {
    return {AskSuite<Descriptor>(&DescriptorSuite::fromHandle, flattened), Ownership::Owned};
}

// The handle comes back bare, with no owner around it, so the caller has to look after it.
Handle PActionDescriptor::AsHandle() const {
    return Ask<Handle>(&DescriptorSuite::toHandle);
}

bool PActionDescriptor::HasKey(Code key) const {
    // Only an answer of 1 means present, whereas GetBoolean takes any nonzero answer for true.
    return Ask<Boolean>(&DescriptorSuite::hasKey, key) == 1;
}

std::int32_t PActionDescriptor::GetInteger(Code key) const {
    return Ask<std::int32_t>(&DescriptorSuite::getInteger, key);
}

bool PActionDescriptor::GetBoolean(Code key) const {
    return Ask<Boolean>(&DescriptorSuite::getBoolean, key) != 0;
}

std::uint32_t PActionDescriptor::GetStringLength(Code key) const {
    return Ask<std::uint32_t>(&DescriptorSuite::getStringLength, key);
}

std::string PActionDescriptor::GetString(Code key) const {
    // The length is asked for first; one zeroed byte more leaves room for a terminator.
    std::string buffer(std::size_t{GetStringLength(key)} + 1, '\0');
    Call(&DescriptorSuite::getString, key, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
    return std::string{UpToNul(buffer)};
}

PActionList PActionDescriptor::GetList(Code key) const {
    return {Ask<List>(&DescriptorSuite::getList, key), Ownership::Borrowed};
}

CStr PActionDescriptor::GetUnicodeText(Code key) const {
    constexpr std::int32_t kCapacity = 600;

    // Holds the handle until the function returns, and so beyond the read below.
    const UniqueHostHandle text{Ask<Handle>(&DescriptorSuite::getPath, key)};
    wchar_t units[kCapacity]{};
    CallSuite(&RapidpaneSuite4::readText, text.get(), units, kCapacity);
    return CStr::CStrFromWide(units);
}

void PActionDescriptor::PutInteger(Code key, std::int32_t value) {
    Call(&DescriptorSuite::putInteger, key, value);
}

void PActionDescriptor::PutFloat(Code key, double value) {
    Call(&DescriptorSuite::putFloat, key, value);
}

void PActionDescriptor::PutBoolean(Code key, bool value) {
    Call(&DescriptorSuite::putBoolean, key, value);
}

void PActionDescriptor::PutString(Code key, const CStr& value) {
    // The temporary string supplies a terminator and lives until the call has returned.
    Call(&DescriptorSuite::putString, key, std::string{value.GetBytes()}.c_str());
}

void PActionDescriptor::PutList(Code key, const PActionList& value) {
    Call(&DescriptorSuite::putList, key, value.Get());
}

void PActionDescriptor::PutObject(Code key, Code objectClass, const PActionDescriptor& value) {
    Call(&DescriptorSuite::putObject, key, objectClass, value.Get());
}

// Nothing here releases `path`. PutUnicodeText relies on that, since it passes a handle that it
// still holds.
void PActionDescriptor::PutPath(Code key, Handle path) {
    Call(&DescriptorSuite::putPath, key, path);
}

void PActionDescriptor::PutUnicodeText(Code key, const CStr& path) {
    // The wide string is a temporary that lasts through makeText, and `text` stays in scope until
    // PutPath has returned.
    const UniqueHostHandle text{AskSuite<Handle>(&RapidpaneSuite4::makeText, path.ToStdWString().c_str())};
    PutPath(key, text.get());
}

}  // namespace Project
