// DModeKey: the codes a mode receives for keys and edit commands. Characters
// typed arrive as their own code, 32 to 255 (code page 1251); the window
// translates the Windows keys and commands.
#ifndef KOVREL_VIEWS_DMODEKEY_H
#define KOVREL_VIEWS_DMODEKEY_H

enum DModeKey {
  DK_OTHER = 1000,  // any key without a code of its own
  DK_ESCAPE = 1001,
  DK_SHIFT = 1002,
  DK_ENTER = 1003,
  DK_CONTROL = 1004,
  DK_LEFT = 1005,
  DK_RIGHT = 1006,
  DK_UP = 1007,
  DK_DOWN = 1008,
  DK_PAGEUP = 1009,
  DK_PAGEDOWN = 1010,
  DK_HOME = 1011,
  DK_END = 1012,
  DK_INSERT = 1013,
  DK_DELETE = 1014,  // also the delete command 126
  DK_BACKSPACE = 1015,
  // 1016 is not used.
  DK_COPY = 1017,        // command 122
  DK_PASTE = 1018,       // command 124
  DK_CUT = 1019,         // command 123
  DK_SELECTALL = 1020,   // command 127
  DK_DUPLICATE = 1021,   // command 158
  DK_PARAMETERS = 1022,  // command 176, sheet windows
  DK_NUMERATE = 1023,    // command 175, sheet windows
  DK_F1 = 1024,
  DK_F2 = 1025,
  DK_F3 = 1026,
  DK_F4 = 1027,
  DK_F5 = 1028,
  DK_F6 = 1029,
  DK_F7 = 1030,
  DK_F8 = 1031,
  DK_F9 = 1032,
  DK_F10 = 1033
};

#endif
