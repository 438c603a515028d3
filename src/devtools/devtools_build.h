#pragma once

// The developer tools are part of every build but the release one, which defines NDEBUG: there the cheat menu, the
// debug battle, the test pages and the way into them are compiled out.
#ifdef NDEBUG
#define DREVAN_DEVTOOLS 0
#else
#define DREVAN_DEVTOOLS 1
#endif
