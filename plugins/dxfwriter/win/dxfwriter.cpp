// dxfwriter.dll: the library frame and its one master.
#include "exportdxf.h"
#include "pluginlibrary.h"

KOV_PLUGIN_LIBRARY("Gerber.htm")

KOV_PLUGIN_ENTRY { AddMaster<ExportDXF>(module, masters, ExportDXF::errNoModule, "dxfwriter"); }
