// The element-list reports of the text-document kinds: the list of one project
// (kind 0) and the full list of the open projects (kind 1).
#ifndef KOVREL_ELEMENTLISTS_H
#define KOVREL_ELEMENTLISTS_H

#include "KovObj.h"
#include "NWindow.h"

KOV_EXPORT void ElementListReport(NWindow* parent, DProjectPic* project, int kind);
KOV_EXPORT void FullElementListReport(NWindow* parent, DProjectPic* project, int kind);

// The report function of a kind of dialog 29; null for an unknown kind.
using ElementListFunction = void (*)(NWindow*, DProjectPic*, int);
ElementListFunction ElementListOf(int kind);

#endif
