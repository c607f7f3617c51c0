// The engine's own fakes of the plug-in object and its suites, built into this program too.
#include "tests/engine/fake_plugin.cpp"
#include "tests/engine/fake_suites.cpp"
