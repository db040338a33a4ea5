// The system calls under NWFile, one small file per system (nwindow/, posix/).
// They throw nothing: a failure is a false result or no handle, the error value
// is the caller's to choose.
#ifndef KOVREL_NWFILECALLS_H
#define KOVREL_NWFILECALLS_H

#include <cstddef>
#include <cstdint>

#include "NWFile.h"

namespace NWFileCalls {

bool IsHandle(NFileHandle h);
bool IsPlainFile(const char* name);
// With the Windows opening parameters (NFileMode); no handle when refused.
NFileHandle Open(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
                 uint32_t flags, NFileHandle templ);
// The length of path's folder part with its last separator (0 for none).
size_t FolderLength(const char* path);
// A new empty file named prefix + six unique characters (prefix a path in
// target's folder), open with access, target's permissions kept; its name goes
// to temporary (260 bytes, "" when nothing was created).
NFileHandle CreateBeside(const char* target, const char* prefix, char* temporary, uint32_t access, uint32_t share,
                         NFileSecurity security, uint32_t flags, NFileHandle templ);
// Calls each(ctx, name) for the entries of folder (a folder part as FolderLength
// cuts it, "" for the current one) whose names start with start; others may
// come too. The system filters where it can: a save in a folder of thousands
// of files does not look at each of them.
void ListFolder(const char* folder, const char* start, void (*each)(void* ctx, const char* name), void* ctx);
bool Close(NFileHandle h);
bool Seek(NFileHandle h, int at);
bool Tell(NFileHandle h, int64_t& at);
bool Size(NFileHandle h, int64_t& size);
// Ends the file at the system position.
bool Truncate(NFileHandle h);
// Up to n bytes at the system position (fewer only at the end of the file).
bool Read(NFileHandle h, void* buf, int n, int& got);
bool Write(NFileHandle h, const void* buf, int n);
// Puts from in the place of to, replacing it.
bool Replace(const char* from, const char* to);
void Remove(const char* name);
// The system's code of the thread's last failure (GetLastError, errno).
uint32_t LastError();

}  // namespace NWFileCalls

#endif
