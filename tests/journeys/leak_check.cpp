// The journeys draw through the system's OpenGL, whose driver keeps allocations of its own to the end of the process;
// the leak check would report them as ours, so it is off for this program. The address and undefined-behaviour
// checks stay on.

extern "C" int __lsan_is_turned_off() {
    return 1;
}
