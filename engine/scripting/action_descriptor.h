#pragma once

#include "core/text/str.h"
#include "engine/scripting/action_list.h"

#include <string>

namespace Project {

/// A record of typed values by key. A put stores a copy; a get throws for a missing key, or one of another type.
class PActionDescriptor : public PActionObject<Lumetra::DescriptorSuite, Lumetra::Descriptor> {
public:
    using PActionObject::PActionObject;

    /// The handle stays the caller's.
    static PActionDescriptor HandleToDescriptor(Lumetra::Handle flattened);
    /// A new handle, which becomes the caller's.
    Lumetra::Handle AsHandle() const;

    bool HasKey(Lumetra::Code key) const;

    std::int32_t GetInteger(Lumetra::Code key) const;
    bool GetBoolean(Lumetra::Code key) const;
    /// In bytes.
    std::uint32_t GetStringLength(Lumetra::Code key) const;
    std::string GetString(Lumetra::Code key) const;
    /// Good until the descriptor is changed or freed.
    PActionList GetList(Lumetra::Code key) const;
    /// A path, in the host's own spelling.
    Orvix::CStr GetUnicodeText(Lumetra::Code key) const;

    void PutInteger(Lumetra::Code key, std::int32_t value);
    void PutFloat(Lumetra::Code key, double value);
    void PutBoolean(Lumetra::Code key, bool value);
    void PutString(Lumetra::Code key, const Orvix::CStr& value);
    void PutList(Lumetra::Code key, const PActionList& value);
    void PutObject(Lumetra::Code key, Lumetra::Code objectClass, const PActionDescriptor& value);
    /// Takes a text handle, which stays the caller's.
    void PutPath(Lumetra::Code key, Lumetra::Handle path);
    void PutUnicodeText(Lumetra::Code key, const Orvix::CStr& path);
};

}  // namespace Project
