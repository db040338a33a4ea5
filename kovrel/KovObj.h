// The whole document model in one include: geometry, properties, the object
// tree and every object class, streams, undo, parameters and the tables.
#ifndef KOVREL_KOVOBJ_H
#define KOVREL_KOVOBJ_H

#include <utility>  // the class library's vectors use std::move

#include "kovdef.h"

#include "dgeometry.h"
#include "dprop.h"
#include "dparam.h"
#include "dstream.h"
#include "dundo.h"
#include "dundoaction.h"
#include "denvir.h"

#include "dbasepic.h"
#include "downerpic.h"
#include "dvector.h"
#include "dcontainerpic.h"
#include "dgraphtoppic.h"
#include "dgraphobjectpic.h"
#include "dselectorpic.h"
#include "dsnapinfo.h"

#include "dlinearpic.h"
#include "dlinepic.h"
#include "drectpic.h"
#include "dfillrectpic.h"
#include "dcirclepic.h"
#include "darcpic.h"
#include "dregionpic.h"
#include "dlinesizepic.h"
#include "dcirclesizepic.h"
#include "dtextpic.h"
#include "didentpic.h"

#include "dsymbolpic.h"
#include "dsympinpic.h"
#include "dwiringpic.h"
#include "dsymimppic.h"
#include "dsheetpic.h"
#include "dsheetnetpic.h"
#include "dwirenamepic.h"
#include "dwirepic.h"
#include "dareapic.h"
#include "dnetlistpic.h"

#include "dprtpic.h"
#include "dprtpinpic.h"
#include "dprtimppic.h"
#include "dplatepic.h"
#include "dplatenetpic.h"
#include "droadpic.h"
#include "dtrasepic.h"
#include "dviapic.h"
#include "dpolywindow.h"
#include "dpolygonpic.h"

#include "daliaspic.h"
#include "dtextdocpic.h"
#include "ddatabasepic.h"
#include "dprojectpic.h"

#include "dbaseuseroperator.h"

#include "dlayermanager.h"
#include "dfontmanager.h"
#include "dcontext.h"
#include "dconverter.h"
#include "doffsetconverter.h"
#include "diterators.h"
#include "dconsistencywalk.h"
#include "dlinkrepair.h"

#endif
