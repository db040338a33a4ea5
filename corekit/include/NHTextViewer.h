// The hypertext viewer windows: NHObjectViewer shows one document of its server and
// follows links through it; NHTextViewer lays a page out (NHLayout), paints it,
// scrolls, highlights the link under the mouse and follows clicked links. Also the
// picture object and the file server that reads pages and pictures from a folder.
#ifndef KOVREL_NHTEXTVIEWER_H
#define KOVREL_NHTEXTVIEWER_H

#include <windows.h>

#include "NGdi.h"
#include "NHLayout.h"
#include "NHObject.h"
#include "NString.h"
#include "NWindow.h"

class NHBitmapObject : public NHObject {
 public:
  NHBitmapObject(NHServer* server, const char* name) : NHObject(server, name) {}
  int GetType() override { return typePicture; }
  void* GetData() override { return &picture; }

  NBitMap picture;
};

class NHFileServer : public NHServer {
 public:
  // The base folder becomes the path through its last "\" or "/".
  void SetBase(const char* path);
  NHObject* GetObject(const char* link, NHObjectViewer* viewer) override;

  NCommon::NConstString<260> base;
};

class NHObjectViewer : public NProcedWindow {
 public:
  explicit NHObjectViewer(HWND h);
  ~NHObjectViewer() override;

  virtual bool CanShow(int type) { return false; }
  virtual void SetServer(NHServer* server);
  virtual bool Show(NHObject* object);
  virtual void Go(const char* link);
  virtual void OnLink(const char* link) { Go(link); }
  virtual void Relayout() {}
  virtual void Hook1() {}
  virtual void Hook2() {}

  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;

  NHObject* object;  // shown now, null for none
  NHServer* server;
};

// Signature of the play-file operation of the help library.
typedef void (*NShowPlayFileProc)(const char* file, NWindow* viewer);

class NHTextViewer : public NHObjectViewer, public NHLayout {
 public:
  explicit NHTextViewer(HWND h);
  ~NHTextViewer() override;

  bool CanShow(int type) override { return type == NHObject::typeText; }
  void Relayout() override;
  void Go(const char* link) override;
  // Shows a text the caller keeps alive.
  virtual void SetText(const char* text);
  // Hands an address or document that passed the link check to the shell.
  virtual void ShellOpen(const char* target);
  bool CheckItem(const char* name);
  void Layout();
  // Paints one element into a device context with the viewer's font and pen.
  using NHLayout::PaintPlane;
  void PaintPlane(const NHPlane& plane, NContext& dc, int dx, int dy);

  void MeasureText(const char* text, int length, int size, int style, int* width, int* height) override;
  NHObject* FetchPicture(const char* src) override;

  bool WmUser3(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;

  // The play-file operation: the program's own export, else that of "helpviewer.dll"
  // in the program's folder (loaded once, kept until exit); null when neither has it.
  static NShowPlayFileProc FindShowPlayFile();

  enum { errNotText = 1507 };

  NFont font;
  NPen pen;
  NContext* context;  // of the running layout
  // Keeps the object whose text is laid out alive while its page is on screen.
  NHObject* textOwner;

  // Shared by all viewers: over a link, elsewhere.
  static HCURSOR linkCursor;
  static HCURSOR arrowCursor;

 protected:
  void ScrollTo(int offset);
  void PlayFile(const char* link);
  void OpenOutside(const char* link);

  uint8_t measureSize, measureStyle;  // font selected into the layout's context
};

// Font of a text style, as the viewer draws it.
void CreateHFont(NFont& font, int size, int style);

#endif
