#include "wswitchcontrol.h"
