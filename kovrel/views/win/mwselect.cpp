#include "mwselect.h"

#include "dviewer.h"

WinSelectMode::WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner)
    : DMode(viewer, document), owner(owner) {}

void WinSelectMode::CancelPoint(DPoint, DContext&) { viewer->CancelMode(); }

const char* WinSelectMode::GetPrompt() { return "Нет выбранных элементов"; }

const char* WinSelectMode::GetName() { return "MSelect"; }

const char* WinSelectMode::GetGuideName() { return "SelectNone"; }

int WinSelectMode::GetCursor() { return cursor; }

int WinSelectMode::GetCommand() { return command; }
