// routelink.dll: the library frame and its one master.
#include "pluginlibrary.h"
#include "specmaster.h"

KOV_PLUGIN_LIBRARY(SpecConfig::help)

KOV_PLUGIN_ENTRY { AddMaster<SpecMaster>(module, masters, SpecConfig::errNoModule, "routelink"); }
