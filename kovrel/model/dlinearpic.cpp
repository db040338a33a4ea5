#include "dlinearpic.h"

DLinearPic::DLinearPic(DLineProp& prop) : DGraphObjectPic(nullptr), lineProp(0, 0, 0) { lineProp = prop; }

unsigned DLinearPic::GetClass() const { return ocGraph; }
