// Where the links of a hypertext page may lead outside the viewer.
#ifndef KOVREL_NHLINK_H
#define KOVREL_NHLINK_H

// The text to hand to the shell for a link the viewer does not show itself, in
// target (size bytes): web and mail addresses ("www." ones get "http://") and local
// documents. Programs, scripts, shortcuts and anything without a plain file type
// are refused (false): a page never starts a program.
bool HOutsideTarget(const char* link, char* target, int size);

// The file of a play-file link: the folder of the shown object's file (empty or
// null for none) followed by the link, with every "/" turned into "\".
void HPlayFilePath(const char* objectName, const char* link, char* out, int size);

#endif
