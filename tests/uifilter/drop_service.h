#pragma once

namespace Project {

/// Has the system make, now, what it keeps for the rest of the process once a first window takes drops: the shell's
/// drag image helper opens its keys, and OLE starts a listener with a thread, a pipe and events of its own. Every
/// window of the plug-in takes drops, and the first of them in a process makes these, in whichever run opens it: the
/// progress dialog of a silent run, for one, opens only once the run has taken a second.
void StartDropService();

}  // namespace Project
