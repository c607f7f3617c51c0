#pragma once

#include "core/host_interface/scripting_suites.h"
#include "engine/scripting/action_object.h"

#include <initializer_list>

namespace Project {

class PActionDescriptor;

/// A sequence of typed values. A put appends a copy.
class PActionList : public PActionObject<Lumetra::ListSuite, Lumetra::List> {
public:
    using PActionObject::PActionObject;

    std::uint32_t GetCount() const;
    double GetFloat(std::uint32_t index) const;

    void PutFloat(double value);
    void PutUnitFloat(Lumetra::Code unit, double value);
    /// For the two values of a point, or the four of a rectangle.
    void PutUnitFloats(Lumetra::Code unit, std::initializer_list<double> values);
    void PutObject(Lumetra::Code objectClass, const PActionDescriptor& value);
};

}  // namespace Project
