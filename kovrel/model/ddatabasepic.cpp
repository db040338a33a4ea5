#include "ddatabasepic.h"

int DDataBasePic::GetObjType() { return otDataBase; }

DBasePic* DDataBasePic::Copy() { throw NCommon::NError(0, "DDataBasePic::Copy"); }
