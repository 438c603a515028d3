// Added for the sandbox.
#include <httplib.h>
