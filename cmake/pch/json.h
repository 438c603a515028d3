// Added for the tools and the tests, which read and write JSON by literal key.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
