#include "dsnapinfo.h"

#include <cfloat>

DSnapInfo::DSnapInfo() : direction(0), mask(0), kind(0), distance(DBL_MAX), flags(0) {}
