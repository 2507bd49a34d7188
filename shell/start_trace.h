#pragma once

// Time stamps of the start-up on the standard error, for finding where the time to the first
// picture goes. Silent unless MARVOLE_TRACE_START is set. Its value may be the launch time as
// microseconds since the epoch (`date +%s%6N`); the stamps then count from the launch,
// otherwise from the first stamp.
namespace StartTrace {

// Prints "marvole start: <ms>, processor <ms>: <what>" (the time since the launch and the
// processor time the process has used) when tracing is on; costs one branch when it is off.
void Mark(const char* what);

} // namespace StartTrace
