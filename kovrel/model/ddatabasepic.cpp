/*
 * Gives the parameter base its own type number and a copy of its own class.
 */
#include "ddatabasepic.h"

int DDataBasePic::GetObjType() { return otDataBase; }

DBasePic* DDataBasePic::Copy() { return CopyAs<DDataBasePic>(); }
