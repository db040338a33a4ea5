// Russian letters between the Windows code page 1251 and the DOS code page 866,
// for outside programs that still read DOS text.
#ifndef KOVREL_PLUGIN_WINTODOS_H
#define KOVREL_PLUGIN_WINTODOS_H

// In place, up to the final NUL: 1251 letters А to я become their 866 codes;
// every other byte (ASCII, Ё, ё, №) stays.
void WinToDos(char* text);
// In place: 866 letters back to 1251; the pseudo-graphics and 0xF0-0xFF
// (Ё and ё among them) become dots, ASCII stays.
void DosToWin(char* text);

#endif
