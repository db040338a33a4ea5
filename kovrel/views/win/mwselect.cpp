#include "mwselect.h"

WinSelectMode::WinSelectMode(DViewer* viewer, DOwnerPic* document, NProcedWindow* owner)
    : DSelectMode(viewer, document), owner(owner) {}
