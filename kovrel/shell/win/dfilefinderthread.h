// The background walk of fileFinder: started once at the end of the frame's
// start-up, stopped (and awaited) by the frame's destructor.
#ifndef KOVREL_DFILEFINDERTHREAD_H
#define KOVREL_DFILEFINDERTHREAD_H

// False when the thread could not be started (or runs already).
bool StartFileScan();
// Asks the walk to stop and waits until it has; nothing when none runs.
void StopFileScan();

#endif
