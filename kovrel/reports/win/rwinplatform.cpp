// The platform services of the form text buffer on Windows.
#include "rwinplatform.h"

const RWinLetters RWinLetters::instance;

bool RWinLetters::IsLetter(unsigned char c) const { return IsCharAlphaA(static_cast<CHAR>(c)) != FALSE; }

void RMessageBoxOwner::ShowError(const char* text) { MessageBoxA(window, text, "Ошибка!", MB_OK); }
