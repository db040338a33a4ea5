// pdifwriter.dll: the library frame and its one master.
#include "dpcadexport.h"
#include "pluginlibrary.h"

KOV_PLUGIN_LIBRARY("pdifhelp.htm")

KOV_PLUGIN_ENTRY { AddMaster<DPCADExport>(module, masters, DPCADExport::errNoModule, "pdifwriter"); }
