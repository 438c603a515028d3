/*
 * Affiliations count from 1, with `NA` at -1; 0 is unused.
 */
#pragma once

#include "engine/core/enum.h"

namespace drevan {

ENUM(Affiliation, NA = -1, Corvane = 1, Mirehold, Pelm, Saltmere, Jestwood, Nightbrace);

} // namespace drevan
