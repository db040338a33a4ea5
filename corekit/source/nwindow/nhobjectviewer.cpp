// NHObjectViewer and the file server of the hypertext viewer.
#include <cstring>
#include <memory>

#include "NGif.h"
#include "NHTextViewer.h"
#include "NWFile.h"

// ---------------------------------------------------------------- NHFileServer

void NHFileServer::SetBase(const char* path) {
  base = "";
  if (!path) return;
  int end = 0;
  for (int i = 0; path[i]; ++i)
    if (path[i] == '\\' || path[i] == '/') end = i + 1;
  base.Append(path, end);
}

NHObject* NHFileServer::GetObject(const char* link, NHObjectViewer* viewer) {
  if (!link) return nullptr;
  NCommon::NConstString<260> path;
  if (link[0] && link[1] == ':') {
    path = link;
  } else {
    path = base.Text();
    path.Append(link);
  }
  if (!FileExists(path)) return nullptr;
  NWFileRead file(path);
  if (std::strstr(path, ".htm")) {
    std::unique_ptr<NHStringObject> page(new NHStringObject(this, path));
    page->text.ReadToEnd(file);
    return page.release();
  }
  if (viewer && std::strstr(path, ".gif")) {
    std::unique_ptr<NHBitmapObject> picture(new NHBitmapObject(this, path));
    // About 48 KB of decoder tables: not on the stack of a window procedure.
    std::unique_ptr<GIFReader> reader(new GIFReader);
    NClientContext dc(viewer);
    reader->Read(picture->picture, file, dc);  // a picture that does not decode stays empty
    return picture.release();
  }
  if (viewer && std::strstr(path, ".bmp")) return new NHBitmapObject(this, path);
  return nullptr;
}

// ---------------------------------------------------------------- NHObjectViewer

NHObjectViewer::NHObjectViewer(HWND h) : NProcedWindow(h), object(nullptr), server(nullptr) {}

NHObjectViewer::~NHObjectViewer() {
  ReleaseHObject(object);
  object = nullptr;
}

void NHObjectViewer::SetServer(NHServer* s) {
  if (server) server->Release();
  server = s;
  if (server) {
    ++server->refCount;
    // As in Go: Show keeps a reference of its own, the server's is dropped.
    struct Drop {
      NHObject* o;
      ~Drop() { ReleaseHObject(o); }
    } drop{server->GetHome(this)};
    Show(drop.o);
  }
}

bool NHObjectViewer::Show(NHObject* o) {
  if (o && !CanShow(o->GetType())) return false;
  NHObject* old = object;
  object = o;
  if (o) ++o->refCount;
  ReleaseHObject(old);
  Relayout();
  return true;
}

void NHObjectViewer::Go(const char* link) {
  if (!link || !server) return;
  NHObject* o = server->GetObject(link, this);
  // Show takes a reference of its own; the server's is dropped so pages do not pile up.
  struct Drop {
    NHObject* o;
    ~Drop() { ReleaseHObject(o); }
  } drop{o};
  Show(o);
}

bool NHObjectViewer::WmUser0(WPARAM, LPARAM lParam) {
  Go(reinterpret_cast<const char*>(lParam));
  return true;
}

bool NHObjectViewer::WmUser1(WPARAM, LPARAM lParam) {
  SetServer(reinterpret_cast<NHServer*>(lParam));
  return true;
}

bool NHObjectViewer::WmUser2(WPARAM, LPARAM lParam) {
  Show(reinterpret_cast<NHObject*>(lParam));
  return true;
}
