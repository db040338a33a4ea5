// The program object and its message loop live with the window layer.
#ifndef KOVREL_NPROGRAM_H
#define KOVREL_NPROGRAM_H

#include "NWindow.h"

#endif
