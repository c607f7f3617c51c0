/*
 * Passes each list operation on to the host's list suite through the base class, which throws what
 * the host refuses as a CLumetraError.
 */
#include "engine/scripting/action_list.h"

#include "engine/scripting/action_descriptor.h"

namespace Project {

using Lumetra::Code;
using Lumetra::ListSuite;

std::uint32_t PActionList::GetCount() const {
    return Ask<std::uint32_t>(&ListSuite::getCount);
}

double PActionList::GetFloat(std::uint32_t index) const {
    return Ask<double>(&ListSuite::getFloat, index);
}

void PActionList::PutFloat(double value) {
    Call(&ListSuite::putFloat, value);
}

void PActionList::PutUnitFloat(Code unit, double value) {
    Call(&ListSuite::putUnitFloat, unit, value);
}

// The values go in one by one, in the order given. If the host refuses one, those before it stay
// in the list.
void PActionList::PutUnitFloats(Code unit, std::initializer_list<double> values) {
    for (const double value : values) {
        PutUnitFloat(unit, value);
    }
}

void PActionList::PutObject(Code objectClass, const PActionDescriptor& value) {
    Call(&ListSuite::putObject, objectClass, value.Get());
}

}  // namespace Project
