#pragma once

#include "core/host_interface/scripting_suites.h"
#include "engine/scripting/action_object.h"

namespace Project {

/// Names something in the host's document.
class PActionReference : public PActionObject<Lumetra::ReferenceSuite, Lumetra::Reference> {
public:
    using PActionObject::PActionObject;
};

}  // namespace Project
